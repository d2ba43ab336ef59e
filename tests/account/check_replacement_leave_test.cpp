// §11 (3): the replacement rest day after work on a Sunday or a holiday. A free day serves;
// a day of vacation or sickness has no times either, but is no day given in return: it
// serves only where no free day can, and then it is a finding of its own,
// §11-ersatz-urlaub, dated the day worked and naming the day taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "account/working_time_check.h"
#include "common/clock_time.h"

namespace horalis {
namespace {

// A counted day 07:00-15:45 with 0:45 of breaks, or 10:00-12:00 without.
AccountDay Work(const CalendarDate& date, const char* status, bool short2Hours = false) {
  AccountDay day;
  day.date = date;
  day.saved = true;
  day.counted = true;
  day.status = status;
  day.arrival = ClockMinute(short2Hours ? "10:00" : "07:00").value();
  day.leave = ClockMinute(short2Hours ? "12:00" : "15:45").value();
  day.breaks = short2Hours ? 0 : 0.75;
  day.worked = AccountHours::Of(short2Hours ? 2 : 8);
  return day;
}

// A counted day without times: vacation "1", sick "3".
AccountDay Leave(const CalendarDate& date, const char* status, bool counted = true) {
  AccountDay day;
  day.date = date;
  day.saved = true;
  day.counted = counted;
  day.status = status;
  day.worked = AccountHours::Of(8);
  return day;
}

// `worked` 10:00-12:00 and every Monday to Saturday from 60 days before to 60 after it
// worked, but for the days at the offsets in `others`, which are these days instead (a day
// without a date left free).
struct Other {
  long offset;
  std::optional<AccountDay> day;  // nothing: no day stored, free
};
StoredDays Around(const CalendarDate& worked, const std::vector<Other>& others) {
  StoredDays stored;
  for (long offset = -60; offset <= 60; ++offset) {
    const CalendarDate date = AddDays(worked, offset);
    const auto other = std::find_if(others.begin(), others.end(),
                                    [&](const Other& o) { return o.offset == offset; });
    if (other != others.end()) {
      if (other->day) stored.days.push_back(*other->day);
    } else if (offset == 0) {
      stored.days.push_back(Work(date, Weekday(date) == 7 ? "K" : "6", true));
    } else if (Weekday(date) != 7) {
      stored.days.push_back(Work(date, "0"));
    }
  }
  return stored;
}

std::vector<std::string> ReplacementFindings(const StoredDays& days,
                                             const std::vector<Holiday>& holidays) {
  std::vector<std::string> lines;
  for (const Finding& finding :
       CheckWorkingTime(days, holidays, {}, {1900, 1, 1}, {2100, 12, 31}, {2100, 1, 1})) {
    if (finding.rule == CheckRule::kReplacementDay || finding.rule == CheckRule::kReplacementLeave)
      lines.push_back(IsoText(finding.date) + " " + std::string(RuleCode(finding.rule)) + " " +
                      finding.text);
  }
  return lines;
}

TEST(ReplacementLeave, AVacationOrSickDayServesOnlyWhereNoFreeDayIsLeft) {
  const CalendarDate sunday{2025, 4, 27};
  const CalendarDate goodFriday{2025, 4, 18};
  const std::vector<Holiday> karfreitag = {{goodFriday, "Karfreitag"}};
  const auto on = [](const CalendarDate& worked, long offset) { return AddDays(worked, offset); };
  const struct {
    const char* what;
    CalendarDate worked;
    std::vector<Holiday> holidays;
    std::vector<Other> others;
    std::vector<std::string> expected;
  } cases[] = {
      {"a Sunday whose only day off in reach is a vacation day",
       sunday,
       {},
       {{5, Leave(on(sunday, 5), "1")}},
       {"2025-04-27 §11-ersatz-urlaub Ersatzruhetag nur der Urlaubstag 02.05.2025"}},
      {"a Sunday with a free day too, later than the vacation day: the free day serves",
       sunday,
       {},
       {{1, Leave(on(sunday, 1), "1")}, {10, std::nullopt}},
       {}},
      {"a Sunday with a vacation day beyond the two weeks: none",
       sunday,
       {},
       {{15, Leave(on(sunday, 15), "1")}},
       {"2025-04-27 §11-ersatz Kein Ersatzruhetag binnen 2 Wochen (Sonntag)"}},
      {"a half vacation day has times: it is worked",
       sunday,
       {},
       {{5, Work(on(sunday, 5), "2")}},
       {"2025-04-27 §11-ersatz Kein Ersatzruhetag binnen 2 Wochen (Sonntag)"}},
      {"a vacation day under another password says nothing of this person: free",
       sunday,
       {},
       {{5, Leave(on(sunday, 5), "1", false)}},
       {}},
      {"a holiday worked with a sick day in reach",
       goodFriday,
       karfreitag,
       {{40, Leave(on(goodFriday, 40), "3")}},
       {"2025-04-18 §11-ersatz-urlaub Ersatzruhetag für den Feiertag Karfreitag nur der "
        "Krankheitstag 28.05.2025"}},
      {"a holiday worked with a sick day and a free Saturday in reach",
       goodFriday,
       karfreitag,
       {{-30, Leave(on(goodFriday, -30), "3")}, {50, std::nullopt}},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReplacementFindings(Around(c.worked, c.others), c.holidays), c.expected);
  }
}

// Between two Sundays a week apart the days off are shared: as many Sundays as can be have
// one, and as few of them as can be are leave. Each case: the days at offsets from the
// first Sunday that are not worked (a vacation day, or nothing stored).
TEST(ReplacementLeave, AsManyDaysOffAndAsFewOfThemLeaveAsCanBe) {
  const CalendarDate sunday{2025, 3, 16};
  const auto vacation = [&](long offset) {
    return Other{offset, Leave(AddDays(sunday, offset), "1")};
  };
  const Other second{7, Work(AddDays(sunday, 7), "K", true)};
  const struct {
    const char* what;
    std::vector<Other> others;
    std::vector<std::string> expected;
  } cases[] = {
      {"a vacation day both reach, a free day both reach: one of them has leave",
       {vacation(1), second, {13, std::nullopt}},
       {"2025-03-16 §11-ersatz-urlaub Ersatzruhetag nur der Urlaubstag 17.03.2025"}},
      // Taking the free day for the first Sunday, whose two weeks end first, would leave
      // the second without any.
      {"a free day both reach, a vacation day only the first reaches",
       {vacation(-10), second, {10, std::nullopt}},
       {"2025-03-16 §11-ersatz-urlaub Ersatzruhetag nur der Urlaubstag 06.03.2025"}},
      {"two free days and a vacation day: no leave",
       {vacation(2), second, {3, std::nullopt}, {12, std::nullopt}},
       {}},
      {"a vacation day alone for two: the second goes without",
       {vacation(3), second},
       {"2025-03-16 §11-ersatz-urlaub Ersatzruhetag nur der Urlaubstag 19.03.2025",
        "2025-03-23 §11-ersatz Kein Ersatzruhetag binnen 2 Wochen (Sonntag)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReplacementFindings(Around(sunday, c.others), {}), c.expected);
  }
}

}  // namespace
}  // namespace horalis
