// §3, §4 and §5 of the check against the working-time law as an inspector reads them: from
// the shifts of the stored times, not from the hours the evaluation pays; breaks under a
// quarter of an hour are none; a shift across midnight is one; a shortened rest is made up
// by a rest of 12 hours within the month or four weeks.
//
// A day built here is what the account reads from a month file: the stored times, each
// deducted break in hours, and the hours the evaluation paid. Under the minute-exact
// method (Berechnungsart 1) those are leave - arrival - breaks; under six-minute steps
// (Berechnungsart 2, Arbeitsbeginn 07:00) an arrival before 07:06 counts from 07:00, a
// later one is rounded up to the tenth of an hour and the leave down: less is paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "account/check_shifts.h"
#include "account/working_time_check.h"
#include "common/clock_time.h"
#include "support/calendar_date_printer.h"

namespace horalis {
namespace {

CalendarDate Date(const char* iso) {
  return ParseIsoDate(iso).value();
}

struct Breaks {
  double lunch = 0.50;
  double coffee = 0.25;
};

// A counted day with times; `paid` is what the evaluation gave, minute-exact by default.
AccountDay Day(const char* date, const char* arrival, const char* leave, Breaks breaks = {},
               std::optional<double> paid = std::nullopt) {
  AccountDay day;
  day.date = Date(date);
  day.saved = day.counted = true;
  day.status = "0";
  day.arrival = ClockMinute(arrival).value();
  day.leave = ClockMinute(leave).value();
  day.lunchBreak = breaks.lunch;
  day.coffeeBreak = breaks.coffee;
  day.breaks = breaks.lunch + breaks.coffee;
  day.worked = AccountHours::Of(
      paid.value_or((*day.leave - *day.arrival) / 60.0 - breaks.lunch - breaks.coffee));
  return day;
}

// A vacation day: saved and counted, without times.
AccountDay Vacation(const char* date) {
  AccountDay day;
  day.date = Date(date);
  day.saved = day.counted = true;
  day.status = "1";
  day.worked = AccountHours::Of(8);
  return day;
}

StoredDays Stored(std::vector<AccountDay> days) {
  std::sort(days.begin(), days.end(),
            [](const AccountDay& a, const AccountDay& b) { return a.date < b.date; });
  return {std::move(days), {}};
}

struct Check {
  CheckSettings settings;
  CalendarDate first{1900, 1, 1};
  CalendarDate last{2100, 12, 31};
  CalendarDate today{2100, 1, 1};

  // The findings as "date rule text" lines, only those of the rules given.
  std::vector<std::string> Of(const std::vector<AccountDay>& days,
                              const std::vector<std::string>& rules) const {
    std::vector<std::string> lines;
    for (const Finding& finding :
         CheckWorkingTime(Stored(days), {}, settings, first, last, today)) {
      const std::string code(RuleCode(finding.rule));
      if (std::find(rules.begin(), rules.end(), code) != rules.end())
        lines.push_back(IsoText(finding.date) + " " + code + " " + finding.text);
    }
    return lines;
  }
};

using Lines = std::vector<std::string>;

// --- §3 from the shifts ------------------------------------------------------------------

TEST(CheckDayRules, DailyHoursCountTheShiftNotThePaidHours) {
  const Breaks oneSixMinuteBreak{0.10, 0};
  const Breaks aQuarterAndSixMinutes{0.25, 0.10};
  const struct {
    const char* what;
    AccountDay day;
    Lines expected;
  } cases[] = {
      {"minute-exact 06:00-17:15: 10:30",
       Day("2025-03-11", "06:00", "17:15"),
       {"2025-03-11 §3 Arbeitszeit 10:30 Std. über 10 Std."}},
      {"minute-exact 06:00-16:45: 10:00", Day("2025-03-11", "06:00", "16:45"), {}},
      // Six-minute steps pay 7.0 to 17.2 less 0.75: 9.45 hours; the hour before the work
      // begin is worked all the same.
      {"six-minute steps 06:00-17:15, begun before the work begin",
       Day("2025-03-11", "06:00", "17:15", {}, 9.45),
       {"2025-03-11 §3 Arbeitszeit 10:30 Std. über 10 Std."}},
      {"six-minute steps 06:00-16:45", Day("2025-03-11", "06:00", "16:45", {}, 8.95), {}},
      // 7.1 to 17.8 less 0.75: 9.95 hours paid, 10:05 worked.
      {"six-minute steps 07:01-17:51",
       Day("2025-03-11", "07:01", "17:51", {}, 9.95),
       {"2025-03-11 §3 Arbeitszeit 10:05 Std. über 10 Std."}},
      {"six-minute steps 07:01-17:46", Day("2025-03-11", "07:01", "17:46", {}, 9.85), {}},
      {"paid more than worked counts the times all the same",
       Day("2025-03-11", "07:00", "17:45", {}, 10.5),
       {}},
      {"a break of 6 minutes is none: 10:21",
       Day("2025-03-11", "06:00", "16:21", oneSixMinuteBreak),
       {"2025-03-11 §3 Arbeitszeit 10:21 Std. über 10 Std.; 0:06 Std. Pause unter 15 Min. "
        "zählt nicht"}},
      {"a break of 15 minutes is one: 10:00", Day("2025-03-11", "06:00", "16:15", {0.25, 0}), {}},
      {"of a quarter and 6 minutes only the quarter counts",
       Day("2025-03-11", "06:00", "16:16", aQuarterAndSixMinutes),
       {"2025-03-11 §3 Arbeitszeit 10:01 Std. über 10 Std.; 0:06 Std. Pause unter 15 Min. "
        "zählt nicht"}},
      {"six-minute steps with a break of 6 minutes",
       Day("2025-03-11", "06:00", "16:21", oneSixMinuteBreak, 9.2),
       {"2025-03-11 §3 Arbeitszeit 10:21 Std. über 10 Std.; 0:06 Std. Pause unter 15 Min. "
        "zählt nicht"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Check().Of({c.day}, {"§3"}), c.expected);
  }
}

// --- §4: rest breaks of at least 15 minutes ---------------------------------------------

TEST(CheckDayRules, BreaksCountFromAQuarterOfAnHour) {
  const struct {
    const char* what = "";
    const char* arrival = "";
    const char* leave = "";
    Breaks breaks;
    std::optional<double> paid;  // minute-exact when not given
    const char* expected = "";   // "" for none
  } cases[] = {
      {"6:00 without a break", "07:00", "13:00", {0, 0}, {}, ""},
      {"6:01 without a break",
       "07:00",
       "13:01",
       {0, 0},
       {},
       "Pause 0:00 Std. abgezogen, 0:15 Std. nötig bei 6:01 Std. Anwesenheit"},
      {"6:01 with 6 minutes",
       "07:00",
       "13:01",
       {0.10, 0},
       {},
       "Pause 0:00 Std. abgezogen, 0:15 Std. nötig bei 6:01 Std. Anwesenheit; 0:06 Std. Pause "
       "unter 15 Min. zählt nicht"},
      {"6:01 with a quarter", "07:00", "13:01", {0.25, 0}, {}, ""},
      {"6:15 with a quarter: 6:00 of work", "07:00", "13:15", {0.25, 0}, {}, ""},
      {"6:15 with two breaks of 6 minutes",
       "07:00",
       "13:15",
       {0.10, 0.10},
       {},
       "Pause 0:00 Std. abgezogen, 0:15 Std. nötig bei 6:15 Std. Anwesenheit; 0:12 Std. Pause "
       "unter 15 Min. zählt nicht"},
      {"6:16 with a quarter: 6:01 of work",
       "07:00",
       "13:16",
       {0.25, 0},
       {},
       "Pause 0:15 Std. abgezogen, 0:16 Std. nötig bei 6:16 Std. Anwesenheit"},
      {"6:16 with 0:16", "07:00", "13:16", {0.27, 0}, {}, ""},
      {"9:00 with half an hour", "07:00", "16:00", {0.50, 0}, {}, ""},
      {"9:00 with two quarters", "07:00", "16:00", {0.25, 0.25}, {}, ""},
      {"9:00 with a quarter and 6 minutes",
       "07:00",
       "16:00",
       {0.25, 0.10},
       {},
       "Pause 0:15 Std. abgezogen, 0:30 Std. nötig bei 9:00 Std. Anwesenheit; 0:06 Std. Pause "
       "unter 15 Min. zählt nicht"},
      {"9:15 with half an hour: 8:45 of work", "07:00", "16:15", {0.50, 0}, {}, ""},
      {"9:15 with half an hour and 6 minutes", "07:00", "16:15", {0.50, 0.10}, {}, ""},
      {"9:15 with 24 and 6 minutes",
       "07:00",
       "16:15",
       {0.40, 0.10},
       {},
       "Pause 0:24 Std. abgezogen, 0:30 Std. nötig bei 9:15 Std. Anwesenheit; 0:06 Std. Pause "
       "unter 15 Min. zählt nicht"},
      {"9:45 with 0:45", "07:00", "16:45", {0.50, 0.25}, {}, ""},
      {"9:46 with 0:45 and 6 minutes", "07:00", "16:46", {0.50, 0.25}, {}, ""},
      // Six-minute steps pay from the work begin, 07:00: the presence is what the times
      // hold all the same.
      {"six-minute steps: 06:30-13:00 without a break, paid 6:00",
       "06:30",
       "13:00",
       {0, 0},
       6.0,
       "Pause 0:00 Std. abgezogen, 0:30 Std. nötig bei 6:30 Std. Anwesenheit"},
      {"six-minute steps: 06:30-12:30 without a break", "06:30", "12:30", {0, 0}, 5.5, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const AccountDay day = Day("2025-03-11", c.arrival, c.leave, c.breaks, c.paid);
    Lines expected;
    if (*c.expected != '\0') expected.push_back(std::string("2025-03-11 §4 ") + c.expected);
    EXPECT_EQ(Check().Of({day}, {"§4"}), expected);
  }
}

TEST(CheckDayRules, TheLeastLawfulBreakForThePresence) {
  const struct {
    long presence;
    long required;
  } cases[] = {{0, 0},    {360, 0},  {361, 15}, {375, 15}, {376, 16}, {389, 29}, {390, 30},
               {540, 30}, {570, 30}, {571, 31}, {584, 44}, {585, 45}, {720, 45}, {1440, 45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.presence);
    EXPECT_EQ(law_check::RequiredBreak(c.presence), c.required);
  }
}

// --- The shifts: two days across midnight are one ----------------------------------------

struct ShiftLine {
  std::string date;
  std::string begin;  // "2025-12-31 22:00"
  std::string end;
  long restBreaks;
  long shortBreaks;
  bool acrossMidnight;
  bool operator==(const ShiftLine&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ShiftLine& line) {
  return out << line.date << " " << line.begin << " - " << line.end << " rest breaks "
             << line.restBreaks << " short " << line.shortBreaks
             << (line.acrossMidnight ? " across midnight" : "");
}

std::string Moment(long minute) {
  return IsoText(DateOfDayNumber(minute / law_check::kMinutesPerDay)) + " " +
         ClockText(static_cast<int>(minute % law_check::kMinutesPerDay));
}

std::vector<ShiftLine> ShiftsOfDays(const std::vector<AccountDay>& days) {
  const StoredDays stored = Stored(days);
  const law_check::Calendar calendar(stored, {});
  std::vector<ShiftLine> lines;
  for (const law_check::Shift& shift : law_check::ShiftsOf(calendar)) {
    EXPECT_EQ(shift.deductedBreaks, shift.restBreaks + shift.shortBreaks);
    lines.push_back({IsoText(shift.date), Moment(shift.begin), Moment(shift.end), shift.restBreaks,
                     shift.shortBreaks, shift.acrossMidnight});
  }
  return lines;
}

TEST(CheckDayRules, ShiftsJoinADayEndingAt2359AndTheNextBeginningAt0000) {
  const Breaks none{0, 0};
  const struct {
    const char* what;
    std::vector<AccountDay> days;
    std::vector<ShiftLine> expected;
  } cases[] = {
      {"one day",
       {Day("2025-03-11", "07:00", "15:45")},
       {{"2025-03-11", "2025-03-11 07:00", "2025-03-11 15:45", 45, 0, false}}},
      {"across midnight, counted up to the next day's leave",
       {Day("2025-03-11", "08:00", "23:59"), Day("2025-03-12", "00:00", "08:00", {0.10, 0})},
       {{"2025-03-11", "2025-03-11 08:00", "2025-03-12 08:00", 45, 6, true}}},
      {"across a month's end",
       {Day("2025-01-31", "22:00", "23:59", none), Day("2025-02-01", "00:00", "06:00")},
       {{"2025-01-31", "2025-01-31 22:00", "2025-02-01 06:00", 45, 0, true}}},
      {"across a year's end",
       {Day("2025-12-31", "22:00", "23:59", none), Day("2026-01-01", "00:00", "06:00")},
       {{"2025-12-31", "2025-12-31 22:00", "2026-01-01 06:00", 45, 0, true}}},
      {"three days in a row",
       {Day("2025-03-11", "22:00", "23:59", none), Day("2025-03-12", "00:00", "23:59", none),
        Day("2025-03-13", "00:00", "06:00", none)},
       {{"2025-03-11", "2025-03-11 22:00", "2025-03-13 06:00", 0, 0, true}}},
      {"a leave at 23:58 is an end",
       {Day("2025-03-11", "22:00", "23:58", none), Day("2025-03-12", "00:00", "06:00", none)},
       {{"2025-03-11", "2025-03-11 22:00", "2025-03-11 23:58", 0, 0, false},
        {"2025-03-12", "2025-03-12 00:00", "2025-03-12 06:00", 0, 0, false}}},
      {"an arrival at 00:01 is a begin",
       {Day("2025-03-11", "22:00", "23:59", none), Day("2025-03-12", "00:01", "06:00", none)},
       {{"2025-03-11", "2025-03-11 22:00", "2025-03-11 23:59", 0, 0, false},
        {"2025-03-12", "2025-03-12 00:01", "2025-03-12 06:00", 0, 0, false}}},
      {"a day between",
       {Day("2025-03-11", "22:00", "23:59", none), Day("2025-03-13", "00:00", "06:00", none)},
       {{"2025-03-11", "2025-03-11 22:00", "2025-03-11 23:59", 0, 0, false},
        {"2025-03-13", "2025-03-13 00:00", "2025-03-13 06:00", 0, 0, false}}},
      {"a vacation day between",
       {Day("2025-03-11", "22:00", "23:59", none), Vacation("2025-03-12"),
        Day("2025-03-13", "00:00", "06:00", none)},
       {{"2025-03-11", "2025-03-11 22:00", "2025-03-11 23:59", 0, 0, false},
        {"2025-03-13", "2025-03-13 00:00", "2025-03-13 06:00", 0, 0, false}}},
      {"a shift across midnight, then one of its own the next night",
       {Day("2025-03-11", "22:00", "23:59", none), Day("2025-03-12", "00:00", "06:00", none),
        Day("2025-03-13", "22:00", "23:59", none)},
       {{"2025-03-11", "2025-03-11 22:00", "2025-03-12 06:00", 0, 0, true},
        {"2025-03-13", "2025-03-13 22:00", "2025-03-13 23:59", 0, 0, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ShiftsOfDays(c.days), c.expected);
  }
}

TEST(CheckDayRules, AShiftAcrossMidnightIsOneForHoursBreaksAndRest) {
  const Breaks none{0, 0};
  const std::vector<std::string> rules = {"§3", "§4", "§5"};
  // 08:00 to 08:00 the next day, with 0:45 of breaks on each: 24:00 of presence, 22:30 of
  // work on the day it began.
  const std::vector<AccountDay> dayAndNight = {Day("2026-01-05", "08:00", "23:59"),
                                               Day("2026-01-06", "00:00", "08:00")};
  EXPECT_EQ(Check().Of(dayAndNight, rules),
            Lines{"2026-01-05 §3 Arbeitszeit 22:30 Std. über 10 Std. (Schicht bis 08:00 am "
                  "06.01.2026)"});
  // Nothing of it is found on the day it ended: no rest of 0:01 between its halves, no
  // hours of its own.
  Check january;
  january.first = january.last = Date("2026-01-06");
  EXPECT_EQ(january.Of(dayAndNight, rules), Lines{});

  // Night shifts 22:00-06:00 with half an hour of break after midnight, every other night
  // (a date holds one day): 7:30 of work each, 40 hours of rest between them; the second
  // across a month's or a year's end.
  for (const auto& [first, second, third, fourth] :
       {std::tuple{"2026-01-29", "2026-01-30", "2026-01-31", "2026-02-01"},
        std::tuple{"2025-12-29", "2025-12-30", "2025-12-31", "2026-01-01"}}) {
    SCOPED_TRACE(first);
    const Breaks halfAnHour{0.50, 0};
    EXPECT_EQ(
        Check().Of({Day(first, "22:00", "23:59", none), Day(second, "00:00", "06:00", halfAnHour),
                    Day(third, "22:00", "23:59", none), Day(fourth, "00:00", "06:00", halfAnHour)},
                   rules),
        Lines{});
  }

  // Without the half hour: 8:00 of presence, the break its whole shift needs.
  EXPECT_EQ(Check().Of({Day("2025-12-31", "22:00", "23:59", none),
                        Day("2026-01-01", "00:00", "06:00", none)},
                       rules),
            Lines{"2025-12-31 §4 Pause 0:00 Std. abgezogen, 0:30 Std. nötig bei 8:00 Std. "
                  "Anwesenheit (Schicht bis 06:00 am 01.01.2026)"});
  // A shift across midnight and a next one too soon after it: the rest from its end, the
  // finding on the day it began.
  EXPECT_EQ(Check().Of({Day("2026-01-05", "20:00", "23:59", none),
                        Day("2026-01-06", "00:00", "23:59", none),
                        Day("2026-01-07", "09:00", "12:00", none)},
                       {"§5"}),
            Lines{"2026-01-05 §5 Ruhezeit 9:01 Std. nach 23:59 am 06.01.2026"});
  // A next day that does not begin at midnight is another shift.
  EXPECT_EQ(Check().Of({Day("2026-01-05", "20:00", "23:59", none),
                        Day("2026-01-06", "00:30", "04:00", none)},
                       {"§5"}),
            Lines{"2026-01-05 §5 Ruhezeit 0:31 Std. nach 23:59"});
}

// --- §5 (2): a shortened rest made up within the month or four weeks -----------------------

// A shortened rest of 10:30 from Friday 20 March 2026 22:00 to 21 March 08:30, then every
// day to 30 April 08:30-21:30, an 11-hour rest each night; `longRests` name the days that
// end at 20:30 instead, a rest of 12 hours to the next morning; `free` the days without
// a shift.
std::vector<AccountDay> ShortenedOn20March(const std::vector<const char*>& longRests,
                                           const std::vector<const char*>& free = {},
                                           const char* lastDay = "2026-04-30") {
  std::vector<AccountDay> days = {Day("2026-03-20", "12:00", "22:00")};
  for (long n = DayNumber(Date("2026-03-21")); n <= DayNumber(Date(lastDay)); ++n) {
    const std::string date = IsoText(DateOfDayNumber(n));
    const auto named = [&](const std::vector<const char*>& list) {
      return std::any_of(list.begin(), list.end(), [&](const char* d) { return date == d; });
    };
    if (named(free)) continue;
    days.push_back(Day(date.c_str(), "08:30", named(longRests) ? "20:30" : "21:30"));
  }
  return days;
}

std::string NotMadeUp(const char* by) {
  return std::string("2026-03-20 §5-ausgleich Ruhezeit 10:30 Std. nach 22:00 nicht bis ") + by +
         " durch 12 Std. Ruhe ausgeglichen";
}

TEST(CheckDayRules, AShortenedRestIsMadeUpWithinTheMonthOrFourWeeks) {
  // The deadlines of a rest begun on 20 March: the end of March (monat), 17 April
  // (4wochen), the earlier of the two (the default).
  using enum RestCompensation;
  const struct {
    const char* what;
    std::vector<const char*> longRests;
    std::vector<const char*> free;
    RestCompensation within;
    Lines expected;
  } cases[] = {
      {"no long rest: strict", {}, {}, kStrict, {NotMadeUp("31.03.2026")}},
      {"no long rest: monat", {}, {}, kCalendarMonth, {NotMadeUp("31.03.2026")}},
      {"no long rest: 4wochen", {}, {}, kFourWeeks, {NotMadeUp("17.04.2026")}},
      {"12 hours to 31 March 08:30", {"2026-03-30"}, {}, kStrict, {}},
      {"12 hours to 31 March 08:30: monat", {"2026-03-30"}, {}, kCalendarMonth, {}},
      {"12 hours to 1 April 08:30", {"2026-03-31"}, {}, kStrict, {NotMadeUp("31.03.2026")}},
      {"12 hours to 1 April 08:30: monat",
       {"2026-03-31"},
       {},
       kCalendarMonth,
       {NotMadeUp("31.03.2026")}},
      {"12 hours to 1 April 08:30: 4wochen", {"2026-03-31"}, {}, kFourWeeks, {}},
      {"12 hours to 17 April 08:30: 4wochen", {"2026-04-16"}, {}, kFourWeeks, {}},
      {"12 hours to 18 April 08:30: 4wochen",
       {"2026-04-17"},
       {},
       kFourWeeks,
       {NotMadeUp("17.04.2026")}},
      {"a free day is a long rest", {}, {"2026-03-25"}, kStrict, {}},
      {"a free day on 1 April: 4wochen", {}, {"2026-04-01"}, kFourWeeks, {}},
      {"a free day on 1 April: strict", {}, {"2026-04-01"}, kStrict, {NotMadeUp("31.03.2026")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Check check;
    check.settings.minimumRestHours = 10;
    check.settings.restCompensation = c.within;
    check.today = Date("2026-06-01");
    EXPECT_EQ(check.Of(ShortenedOn20March(c.longRests, c.free), {"§5", "§5-ausgleich"}),
              c.expected);
  }

  // A vacation day without times is a rest like a free day.
  Check check;
  check.settings.minimumRestHours = 10;
  check.today = Date("2026-06-01");
  std::vector<AccountDay> days = ShortenedOn20March({}, {"2026-03-26"});
  days.push_back(Vacation("2026-03-26"));
  EXPECT_EQ(check.Of(days, {"§5", "§5-ausgleich"}), Lines{});
}

TEST(CheckDayRules, AShortenedRestWhoseDeadlineIsToCome) {
  // Every day to 31 March worked with 11 hours of rest; the rest after the last shift, from
  // 31 March 21:30, has its 12 hours only in April. Until the deadline is past, the long
  // rest can still come.
  Check check;
  check.settings.minimumRestHours = 10;
  const std::vector<AccountDay> days = ShortenedOn20March({}, {}, "2026-03-31");
  check.today = Date("2026-03-31");
  EXPECT_EQ(check.Of(days, {"§5-ausgleich"}), Lines{});
  check.today = Date("2026-04-01");
  EXPECT_EQ(check.Of(days, {"§5-ausgleich"}), Lines{NotMadeUp("31.03.2026")});
  // The days after 30 March not stored: the rest after its last shift makes it up.
  EXPECT_EQ(check.Of(ShortenedOn20March({}, {}, "2026-03-29"), {"§5-ausgleich"}), Lines{});
}

TEST(CheckDayRules, EveryShortenedRestNeedsALongRestOfItsOwn) {
  // Shortened rests from 2 and 5 March 22:00; long rests after 9 March and, in the second
  // case, after 19 March. Between them every night 11 hours. The earlier deadline
  // (30 March) takes the first long rest; a long rest before a shortened one does not
  // make it up.
  const auto days = [](bool second) {
    std::vector<AccountDay> march;
    for (long n = DayNumber(Date("2026-03-01")); n <= DayNumber(Date("2026-04-30")); ++n) {
      const std::string date = IsoText(DateOfDayNumber(n));
      const char* leave = "21:30";
      if (date == "2026-03-02" || date == "2026-03-05") leave = "22:00";
      if (date == "2026-03-09" || (second && date == "2026-03-19")) leave = "20:30";
      march.push_back(Day(date.c_str(), "08:30", leave));
    }
    return march;
  };
  Check check;
  check.settings.minimumRestHours = 10;
  check.today = Date("2026-06-01");
  EXPECT_EQ(check.Of(days(false), {"§5-ausgleich"}),
            Lines{"2026-03-05 §5-ausgleich Ruhezeit 10:30 Std. nach 22:00 nicht bis 31.03.2026 "
                  "durch 12 Std. Ruhe ausgeglichen"});
  EXPECT_EQ(check.Of(days(true), {"§5-ausgleich"}), Lines{});

  // A long rest only before the shortened one: the rest after 19 March 20:30 is long, the
  // one after 20 March shortened, and none follows.
  std::vector<AccountDay> before = ShortenedOn20March({});
  before.push_back(Day("2026-03-19", "08:30", "20:30"));
  for (const char* date : {"2026-03-18", "2026-03-17"})
    before.push_back(Day(date, "08:30", "21:30"));
  EXPECT_EQ(check.Of(before, {"§5-ausgleich"}), Lines{NotMadeUp("31.03.2026")});
}

TEST(CheckDayRules, RestShorterThanTheLeastIsAFindingOfItsOwn) {
  const struct {
    const char* what;
    int minimumRest;
    const char* leave;  // the next day from 08:30
    Lines expected;
  } cases[] = {
      {"mindestruhezeit=11: 10:30 is too short",
       11,
       "22:00",
       {"2026-03-20 §5 Ruhezeit 10:30 Std. nach 22:00"}},
      {"mindestruhezeit=11: 11:00", 11, "21:30", {}},
      {"mindestruhezeit=10: 9:59 is too short and is not made up",
       10,
       "22:31",
       {"2026-03-20 §5 Ruhezeit 9:59 Std. nach 22:31"}},
      {"mindestruhezeit=10: 10:00 is shortened",
       10,
       "22:30",
       {"2026-03-20 §5-ausgleich Ruhezeit 10:00 Std. nach 22:30 nicht bis 31.03.2026 durch 12 "
        "Std. Ruhe ausgeglichen"}},
      {"mindestruhezeit=10: 10:59 is shortened",
       10,
       "21:31",
       {"2026-03-20 §5-ausgleich Ruhezeit 10:59 Std. nach 21:31 nicht bis 31.03.2026 durch 12 "
        "Std. Ruhe ausgeglichen"}},
      {"mindestruhezeit=10: 11:00 is not", 10, "21:30", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<AccountDay> days = ShortenedOn20March({});
    days.front() = Day("2026-03-20", "12:00", c.leave);
    Check check;
    check.settings.minimumRestHours = c.minimumRest;
    check.today = Date("2026-06-01");
    EXPECT_EQ(check.Of(days, {"§5", "§5-ausgleich"}), c.expected);
  }
}

}  // namespace
}  // namespace horalis
