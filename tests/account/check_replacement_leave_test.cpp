// §11 (3): the replacement rest day after work on a Sunday or a holiday. A free day serves;
// a day of vacation or sickness has no times either, but is no day given in return: it
// serves only where no free day is left, and then it is a finding of its own,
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

TEST(ReplacementLeave, EachSundayTakesAFreeDayBeforeAnyTakesLeave) {
  // Two Sundays a week apart; a vacation Monday after the first, a free Saturday after the
  // second within the reach of both. The free day goes to the first, whose two weeks end
  // first; the second has only the vacation day left, which lies within its reach too.
  const CalendarDate sunday{2025, 3, 16};
  StoredDays days = Around(sunday, {{1, Leave(AddDays(sunday, 1), "1")},
                                    {7, Work(AddDays(sunday, 7), "K", true)},
                                    {13, std::nullopt}});
  EXPECT_EQ(ReplacementFindings(days, {}),
            std::vector<std::string>{
                "2025-03-23 §11-ersatz-urlaub Ersatzruhetag nur der Urlaubstag 17.03.2025"});
}

}  // namespace
}  // namespace horalis
