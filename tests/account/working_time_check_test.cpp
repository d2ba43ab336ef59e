// The check against the working-time law over stored days built by hand: a quarter that
// breaks every rule once, a careful worker's quarter that breaks none, and the edges of
// each rule.
//
// A day built here is what the account reads from a month file: a counted day with its
// times, its deducted breaks (hours, hundredths of an hour as in the parameters) and the
// hours the minute-exact evaluation gives (leave - arrival - breaks).
#include "account/working_time_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "account/today_target.h"
#include "common/clock_time.h"
#include "support/calendar_date_printer.h"

namespace horalis {
namespace {

CalendarDate Date(const char* iso) {
  return ParseIsoDate(iso).value();
}

// A counted day with times; the breaks default to lunch 0.50 and coffee 0.25, another
// figure is one break of that length.
AccountDay Work(const CalendarDate& date, const char* arrival, const char* leave,
                double breaks = 0.75, const char* status = "0") {
  AccountDay day;
  day.date = date;
  day.saved = true;
  day.counted = true;
  day.status = status;
  day.arrival = ClockMinute(arrival).value();
  day.leave = ClockMinute(leave).value();
  day.lunchBreak = breaks == 0.75 ? 0.50 : breaks;
  day.coffeeBreak = breaks == 0.75 ? 0.25 : 0;
  day.breaks = breaks;
  day.worked = AccountHours::Of((*day.leave - *day.arrival) / 60.0 - breaks);
  return day;
}

// A counted day without times that the evaluation gives its target: vacation "1", sick
// "3", a holiday "B".
AccountDay TargetDay(const CalendarDate& date, const char* status, double target = 8) {
  AccountDay day;
  day.date = date;
  day.saved = true;
  day.counted = true;
  day.status = status;
  day.worked = AccountHours::Of(target);
  return day;
}

StoredDays Stored(std::vector<AccountDay> days) {
  std::sort(days.begin(), days.end(),
            [](const AccountDay& a, const AccountDay& b) { return a.date < b.date; });
  return {std::move(days), {}};
}

// The days from `first` to `last` whose weekday (1 Monday to 7 Sunday) is in `weekdays`.
std::vector<CalendarDate> DaysBetween(const char* first, const char* last,
                                      const std::vector<int>& weekdays) {
  std::vector<CalendarDate> dates;
  for (long n = DayNumber(Date(first)); n <= DayNumber(Date(last)); ++n) {
    const CalendarDate date = DateOfDayNumber(n);
    if (std::find(weekdays.begin(), weekdays.end(), Weekday(date)) != weekdays.end())
      dates.push_back(date);
  }
  return dates;
}

const std::vector<int> kMondayToFriday = {1, 2, 3, 4, 5};
const std::vector<int> kMondayToSaturday = {1, 2, 3, 4, 5, 6};
const std::vector<int> kSundays = {7};

// Replaces the day of the same date, or adds it.
void Put(std::vector<AccountDay>& days, const AccountDay& day) {
  const auto same = std::find_if(days.begin(), days.end(),
                                 [&](const AccountDay& d) { return d.date == day.date; });
  if (same != days.end())
    *same = day;
  else
    days.push_back(day);
}

void Remove(std::vector<AccountDay>& days, const CalendarDate& date) {
  std::erase_if(days, [&](const AccountDay& d) { return d.date == date; });
}

// The findings as "date rule text" lines, so that a failure shows them all; only those of
// `rule` when one is given.
std::vector<std::string> Lines(const std::vector<Finding>& findings, const std::string& rule = "") {
  std::vector<std::string> lines;
  for (const Finding& finding : findings) {
    const std::string code(RuleCode(finding.rule));
    if (rule.empty() || code == rule)
      lines.push_back(IsoText(finding.date) + " " + code + " " + finding.text);
  }
  return lines;
}

struct Check {
  std::vector<Holiday> holidays;
  CheckSettings settings;
  CalendarDate first{1900, 1, 1};
  CalendarDate last{2100, 12, 31};
  CalendarDate today{2100, 1, 1};

  std::vector<std::string> Of(const std::vector<AccountDay>& days,
                              const std::string& rule = "") const {
    return Lines(CheckWorkingTime(Stored(days), holidays, settings, first, last, today), rule);
  }
};

// --- A quarter that breaks every rule once --------------------------------------------
//
// 1995, checked for January to March on 15 January 1996. Monday to Friday 07:00-15:45 with
// 0:45 of breaks (8:00 of work), except:
// - 6 January (Heilige Drei Könige, a Friday) has no saved day;
// - 10 January 07:00-18:00: 10:15 of work;
// - 29 January, a Sunday, 10:00-12:00, and every Saturday from 21 January to 11 February
//   08:00-12:00: no Monday-Saturday without work within 13 days of the Sunday;
// - 15 February 07:00-16:50 without the coffee break: 0:30 deducted of the 0:45 that 9:50
//   of presence needs;
// - 20 February 12:00-21:15, the next day from 07:00: 9:45 of rest;
// - 24 weeks from Monday 6 March (to Sunday 20 August), Monday to Friday 07:00-17:01,
//   9:16 of work: 120 days of 9:16 are 1112:00, and the 21 Sundays 2 April to 20 August
//   worked 10:00-12:00 add 42:00: 1154:00. The window from 5 March ends on 19 August and
//   misses the last Sunday: 1152:00, not over the limit; none before it reaches it.
// - Sundays 2 April to 17 December 10:00-12:00 (38, each with a free Saturday beside it),
//   so that with 29 January 39 of the 53 Sundays of 1995 are worked: 14 stay free.
// The holidays given are the quarter's (Bavaria).
std::vector<AccountDay> EveryRuleOnceIn1995() {
  std::vector<AccountDay> days;
  for (const CalendarDate& date : DaysBetween("1995-01-02", "1995-12-29", kMondayToFriday)) {
    const bool long24Weeks = Date("1995-03-06") <= date && date <= Date("1995-08-18");
    days.push_back(long24Weeks ? Work(date, "07:00", "17:01") : Work(date, "07:00", "15:45"));
  }
  Remove(days, Date("1995-01-06"));
  Put(days, Work(Date("1995-01-10"), "07:00", "18:00"));
  for (const CalendarDate& date : DaysBetween("1995-01-21", "1995-02-11", {6}))
    days.push_back(Work(date, "08:00", "12:00", 0, "H"));
  days.push_back(Work(Date("1995-01-29"), "10:00", "12:00", 0, "K"));
  Put(days, Work(Date("1995-02-15"), "07:00", "16:50", 0.50, "4"));
  Put(days, Work(Date("1995-02-20"), "12:00", "21:15"));
  for (const CalendarDate& date : DaysBetween("1995-04-02", "1995-12-17", kSundays))
    days.push_back(Work(date, "10:00", "12:00", 0, "K"));
  return days;
}

TEST(WorkingTimeCheck, AQuarterThatBreaksEveryRuleOnce) {
  Check check;
  check.holidays = {{Date("1995-01-01"), "Neujahr"}, {Date("1995-01-06"), "Heilige Drei Könige"}};
  check.first = Date("1995-01-01");
  check.last = Date("1995-03-31");
  check.today = Date("1996-01-15");
  const std::vector<std::string> expected = {
      "1995-01-01 §11-sonntage Nur 14 beschäftigungsfreie Sonntage im Jahr 1995",
      "1995-01-06 feiertag Feiertag Heilige Drei Könige ohne gespeicherten Tag",
      "1995-01-10 §3 Arbeitszeit 10:15 Std. über 10 Std.",
      "1995-01-29 §9 Arbeit am Sonntag",
      "1995-01-29 §11-ersatz Kein Ersatzruhetag binnen 2 Wochen (Sonntag)",
      "1995-02-15 §4 Pause 0:30 Std. abgezogen, 0:45 Std. nötig bei 9:50 Std. Anwesenheit",
      "1995-02-20 §5 Ruhezeit 9:45 Std. nach 21:15",
      "1995-03-06 §3-48h 24 Wochen ab 06.03.1995: 1154:00 Std., mehr als 1152 Std.",
  };
  EXPECT_EQ(check.Of(EveryRuleOnceIn1995()), expected);
}

// --- A careful worker's quarter --------------------------------------------------------
//
// October 2025 to June 2026 in Bavaria, checked for April to June on 1 July 2026: Monday to
// Friday 07:00-15:45 with 0:45 of breaks, every holiday saved as "B", a week of vacation, a
// sick day, no Saturday or Sunday. Some days go to the limits and stay within them: 10:00
// of work exactly, 11:00 of rest exactly, 9:30 of presence with half an hour of break.
std::vector<Holiday> BavarianHolidays() {
  return {{Date("2025-10-03"), "Tag der Deutschen Einheit"},
          {Date("2025-11-01"), "Allerheiligen"},
          {Date("2025-12-25"), "1. Weihnachtstag"},
          {Date("2025-12-26"), "2. Weihnachtstag"},
          {Date("2026-01-01"), "Neujahr"},
          {Date("2026-01-06"), "Heilige Drei Könige"},
          {Date("2026-04-03"), "Karfreitag"},
          {Date("2026-04-06"), "Ostermontag"},
          {Date("2026-05-01"), "Tag der Arbeit"},
          {Date("2026-05-14"), "Christi Himmelfahrt"},
          {Date("2026-05-25"), "Pfingstmontag"},
          {Date("2026-06-04"), "Fronleichnam"},
          {Date("2026-08-15"), "Mariä Himmelfahrt"}};
}

std::vector<AccountDay> CarefulWorker() {
  std::vector<AccountDay> days;
  for (const CalendarDate& date : DaysBetween("2025-10-01", "2026-06-30", kMondayToFriday))
    days.push_back(Work(date, "07:00", "15:45"));
  for (const Holiday& holiday : BavarianHolidays())
    if (Weekday(holiday.date) <= 5 && holiday.date < Date("2026-07-01"))
      Put(days, TargetDay(holiday.date, "B"));
  for (const CalendarDate& date : DaysBetween("2025-12-29", "2026-01-02", kMondayToFriday))
    if (date != Date("2026-01-01")) Put(days, TargetDay(date, "1"));
  Put(days, TargetDay(Date("2026-02-10"), "3"));
  Put(days, Work(Date("2026-04-14"), "06:15", "17:00"));             // 10:00 of work
  Put(days, Work(Date("2026-04-21"), "11:15", "20:00"));             // 11:00 of rest until 07:00
  Put(days, Work(Date("2026-05-06"), "07:00", "16:30", 0.50, "4"));  // 9:30 with 0:30
  Put(days, Work(Date("2026-06-12"), "07:00", "11:00", 0.75, "2"));  // half a day off
  return days;
}

TEST(WorkingTimeCheck, ACarefulWorkersQuarterBreaksNoRule) {
  Check check;
  check.holidays = BavarianHolidays();
  check.today = Date("2026-07-01");
  check.first = Date("2026-04-01");
  check.last = Date("2026-06-30");
  EXPECT_EQ(check.Of(CarefulWorker()), std::vector<std::string>());
  check.first = Date("2025-10-01");  // and none in the months before it
  EXPECT_EQ(check.Of(CarefulWorker()), std::vector<std::string>());
}

// --- §3: a day over 10 hours ------------------------------------------------------------

TEST(WorkingTimeCheck, DailyHours) {
  const CalendarDate tuesday = Date("2025-03-11");
  AccountDay sixMinuteSteps = Work(tuesday, "06:15", "17:05");
  sixMinuteSteps.worked = AccountHours::Of(10.1);  // 6.3 to 17.0, less 0.75
  AccountDay residue = Work(tuesday, "06:15", "17:00");
  residue.worked = AccountHours::Of(10.000000000001);  // a sum of hundredths
  AccountDay directOvertime;
  directOvertime.date = tuesday;
  directOvertime.saved = directOvertime.counted = true;
  directOvertime.status = "8";
  directOvertime.worked = AccountHours::Of(12);  // typed directly, without times
  const struct {
    const char* what;
    AccountDay day;
    std::vector<std::string> expected;
  } cases[] = {
      {"10:00 exactly", Work(tuesday, "06:15", "17:00"), {}},
      {"10:01",
       Work(tuesday, "06:15", "17:01"),
       {"2025-03-11 §3 Arbeitszeit 10:01 Std. über 10 Std."}},
      {"six-minute steps pay 10.1 hours; the times hold 10:05",
       sixMinuteSteps,
       {"2025-03-11 §3 Arbeitszeit 10:05 Std. über 10 Std."}},
      {"a residue of the sums is no minute", residue, {}},
      {"0.74 hours of breaks leave 10:00.6, 10:01",
       Work(tuesday, "06:15", "17:00", 0.74),
       {"2025-03-11 §3 Arbeitszeit 10:01 Std. über 10 Std."}},
      {"a Sunday counts the same",
       Work(Date("2025-03-16"), "06:00", "16:30", 0, "K"),
       {"2025-03-16 §3 Arbeitszeit 10:30 Std. über 10 Std."}},
      {"direct overtime has no times", directOvertime, {}},
      {"a vacation day has no times", TargetDay(tuesday, "1", 10.5), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Check().Of({c.day}, "§3"), c.expected);
  }
}

// --- §4: the breaks for the presence ----------------------------------------------------

TEST(WorkingTimeCheck, BreaksForThePresence) {
  const struct {
    const char* what;
    int presence;  // minutes from 07:00
    double breaks;
    const char* expected;  // "" for none
  } cases[] = {
      {"6:00 without a break", 360, 0, ""},
      {"6:01 without a break: the least break is a quarter", 361, 0,
       "Pause 0:00 Std. abgezogen, 0:15 Std. nötig bei 6:01 Std. Anwesenheit"},
      {"6:15 with a quarter: 6:00 of work", 375, 0.25, ""},
      {"6:20 with a quarter", 380, 0.25,
       "Pause 0:15 Std. abgezogen, 0:20 Std. nötig bei 6:20 Std. Anwesenheit"},
      {"6:45 with a quarter: 6:30 of work needs half an hour", 405, 0.25,
       "Pause 0:15 Std. abgezogen, 0:30 Std. nötig bei 6:45 Std. Anwesenheit"},
      {"9:00 with half an hour", 540, 0.50, ""},
      {"9:00 with a quarter", 540, 0.25,
       "Pause 0:15 Std. abgezogen, 0:30 Std. nötig bei 9:00 Std. Anwesenheit"},
      {"9:00 with 0.49 hours, 29.4 minutes", 540, 0.49,
       "Pause 0:29 Std. abgezogen, 0:30 Std. nötig bei 9:00 Std. Anwesenheit"},
      {"9:01 with half an hour: 8:31 of work", 541, 0.50, ""},
      {"9:01 with a quarter", 541, 0.25,
       "Pause 0:15 Std. abgezogen, 0:30 Std. nötig bei 9:01 Std. Anwesenheit"},
      {"9:30 with half an hour: 9:00 of work", 570, 0.50, ""},
      {"9:31 with half an hour", 571, 0.50,
       "Pause 0:30 Std. abgezogen, 0:31 Std. nötig bei 9:31 Std. Anwesenheit"},
      {"9:31 with 0.51 hours, 30.6 minutes", 571, 0.51,
       "Pause 0:30 Std. abgezogen, 0:31 Std. nötig bei 9:31 Std. Anwesenheit"},
      {"9:45 with 0:45", 585, 0.75, ""},
      {"9:50 with half an hour", 590, 0.50,
       "Pause 0:30 Std. abgezogen, 0:45 Std. nötig bei 9:50 Std. Anwesenheit"},
      {"12:00 with 0:45", 720, 0.75, ""},
      {"12:00 with 0.74 hours", 720, 0.74,
       "Pause 0:44 Std. abgezogen, 0:45 Std. nötig bei 12:00 Std. Anwesenheit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string leave = ClockText(7 * 60 + c.presence);
    const AccountDay day = Work(Date("2025-03-11"), "07:00", leave.c_str(), c.breaks);
    std::vector<std::string> expected;
    if (*c.expected != '\0') expected.push_back(std::string("2025-03-11 §4 ") + c.expected);
    EXPECT_EQ(Check().Of({day}, "§4"), expected);
  }
}

// --- §5: the rest until the next day ----------------------------------------------------

TEST(WorkingTimeCheck, RestUntilTheNextDay) {
  const struct {
    const char* what;
    const char* leave;
    const char* arrival;  // the next day's
    int minimumRest;
    const char* expected;
  } cases[] = {
      {"11:00 exactly", "20:00", "07:00", 11, ""},
      {"10:59", "20:01", "07:00", 11, "Ruhezeit 10:59 Std. nach 20:01"},
      {"10:30", "22:00", "08:30", 11, "Ruhezeit 10:30 Std. nach 22:00"},
      {"mindestruhezeit=10: 10:00 exactly", "21:00", "07:00", 10, ""},
      {"mindestruhezeit=10: 10:59", "20:01", "07:00", 10, ""},
      {"mindestruhezeit=10: 9:59", "21:01", "07:00", 10, "Ruhezeit 9:59 Std. nach 21:01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Check check;
    check.settings.minimumRestHours = c.minimumRest;
    const std::vector<AccountDay> days = {Work(Date("2025-03-11"), "13:00", c.leave),
                                          Work(Date("2025-03-12"), c.arrival, "15:00")};
    std::vector<std::string> expected;
    if (*c.expected != '\0') expected.push_back(std::string("2025-03-11 §5 ") + c.expected);
    EXPECT_EQ(check.Of(days, "§5"), expected);
  }
}

TEST(WorkingTimeCheck, RestIsAboutTheDayOfTheLeave) {
  // 31 December to 1 January: the finding is the old year's, whichever period asks.
  const std::vector<AccountDay> days = {Work(Date("2025-12-31"), "13:00", "22:00"),
                                        Work(Date("2026-01-01"), "06:00", "14:00")};
  Check check;
  check.first = check.last = Date("2025-12-31");
  EXPECT_EQ(check.Of(days, "§5"),
            std::vector<std::string>{"2025-12-31 §5 Ruhezeit 8:00 Std. nach 22:00"});
  check.first = check.last = Date("2026-01-01");
  EXPECT_EQ(check.Of(days, "§5"), std::vector<std::string>());

  // No rest to judge without times on the next calendar day.
  EXPECT_EQ(
      Check().Of({Work(Date("2025-03-11"), "13:00", "23:00"), TargetDay(Date("2025-03-12"), "1")},
                 "§5"),
      std::vector<std::string>());
  EXPECT_EQ(Check().Of({Work(Date("2025-03-14"), "13:00", "23:00"),
                        Work(Date("2025-03-17"), "05:00", "13:00")},
                       "§5"),
            std::vector<std::string>());
}

// --- §3-48h: 24 weeks -------------------------------------------------------------------

// Monday to Friday from `first` to `last`, 07:00 to `leave` with 0:45 of breaks.
std::vector<AccountDay> Weekdays(const char* first, const char* last, const char* leave) {
  std::vector<AccountDay> days;
  for (const CalendarDate& date : DaysBetween(first, last, kMondayToFriday))
    days.push_back(Work(date, "07:00", leave));
  return days;
}

TEST(WorkingTimeCheck, TwentyFourWeeksAtTheLimitAndJustOver) {
  // 24 weeks from Monday 6 January 2025, 120 days of 9:36: 1152:00.
  std::vector<AccountDay> days = Weekdays("2025-01-06", "2025-06-20", "17:21");
  EXPECT_EQ(Check().Of(days, "§3-48h"), std::vector<std::string>());
  Put(days, Work(Date("2025-01-06"), "07:00", "17:22"));
  EXPECT_EQ(Check().Of(days, "§3-48h"),
            std::vector<std::string>{
                "2025-01-06 §3-48h 24 Wochen ab 06.01.2025: 1152:01 Std., mehr als 1152 Std."});
}

TEST(WorkingTimeCheck, TwentyFourWeeksOnceForEveryStretchOverTheLimit) {
  // Monday to Saturday 10:00 of work for 30 weeks from 6 January 2025, half a year without
  // a day, and 30 weeks again from 2 February 2026. Each 24 weeks within a stretch hold
  // 1440:00; every window that reaches into one from before it is over the limit too, but
  // the first day with hours in those windows is the stretch's first.
  std::vector<AccountDay> days;
  const std::pair<const char*, const char*> stretches[] = {{"2025-01-06", "2025-08-02"},
                                                           {"2026-02-02", "2026-08-29"}};
  for (const auto& [first, last] : stretches)
    for (const CalendarDate& date : DaysBetween(first, last, kMondayToSaturday))
      days.push_back(Work(date, "07:00", "17:45"));
  const std::vector<std::string> both = {
      "2025-01-06 §3-48h 24 Wochen ab 06.01.2025: 1440:00 Std., mehr als 1152 Std.",
      "2026-02-02 §3-48h 24 Wochen ab 02.02.2026: 1440:00 Std., mehr als 1152 Std."};
  EXPECT_EQ(Check().Of(days, "§3-48h"), both);

  // A period that begins within a stretch does not report it again.
  Check check;
  check.first = Date("2025-01-07");
  check.last = Date("2026-02-01");
  EXPECT_EQ(check.Of(days, "§3-48h"), std::vector<std::string>());
}

TEST(WorkingTimeCheck, TwentyFourWeeksStretchesEndWhereAWindowFallsBelowTheLimit) {
  // Lumps of 600 hours of overtime typed directly (they count as hours, having no times)
  // keep the sums plain. From 1 March 2025 (day 0) the window holds day 0 and day 100,
  // 1200:00. The window from day 1 holds 600:00 only when the third lump lies on day 200:
  // the stretch ends and the window from day 100 begins another. On day 150 the third lump
  // keeps every window from day 0 to day 100 over the limit: one stretch.
  const CalendarDate day0 = Date("2025-03-01");
  const auto lump = [](const CalendarDate& date) { return TargetDay(date, "8", 600); };
  const struct {
    long third;
    std::vector<std::string> expected;
  } cases[] = {
      {200,
       {"2025-03-01 §3-48h 24 Wochen ab 01.03.2025: 1200:00 Std., mehr als 1152 Std.",
        "2025-06-09 §3-48h 24 Wochen ab 09.06.2025: 1200:00 Std., mehr als 1152 Std."}},
      {150, {"2025-03-01 §3-48h 24 Wochen ab 01.03.2025: 1800:00 Std., mehr als 1152 Std."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.third);
    EXPECT_EQ(
        Check().Of({lump(day0), lump(AddDays(day0, 100)), lump(AddDays(day0, c.third))}, "§3-48h"),
        c.expected);
  }
}

TEST(WorkingTimeCheck, TwentyFourWeeksCountTimeOffWithItsTarget) {
  // 24 weeks from Monday 3 March 2025: 20 weeks of 10:00 a day Monday to Friday are
  // 1000:00; the four weeks of vacation in between count 8:00 a day, 160:00, so that the
  // time off does not make up for the long weeks: 1160:00.
  std::vector<AccountDay> days = Weekdays("2025-03-03", "2025-08-15", "17:45");
  const std::vector<CalendarDate> vacation =
      DaysBetween("2025-05-05", "2025-05-30", kMondayToFriday);
  for (const CalendarDate& date : vacation)
    Put(days, TargetDay(date, "1"));
  EXPECT_EQ(Check().Of(days, "§3-48h"),
            std::vector<std::string>{
                "2025-03-03 §3-48h 24 Wochen ab 03.03.2025: 1160:00 Std., mehr als 1152 Std."});
  // The same weeks without the vacation days stored hold 1000:00.
  for (const CalendarDate& date : vacation)
    Remove(days, date);
  EXPECT_EQ(Check().Of(days, "§3-48h"), std::vector<std::string>());
}

// --- §9: Sundays and holidays -----------------------------------------------------------

TEST(WorkingTimeCheck, WorkOnASundayOrAHoliday) {
  Check check;
  check.holidays = {{Date("2025-04-18"), "Karfreitag"}, {Date("2025-04-20"), "Ostersonntag"}};
  AccountDay sundayWithoutTimes = TargetDay(Date("2025-03-09"), "9", 0);
  const struct {
    const char* what;
    AccountDay day;
    std::vector<std::string> expected;
  } cases[] = {
      {"a Sunday",
       Work(Date("2025-03-09"), "10:00", "12:00", 0, "K"),
       {"2025-03-09 §9 Arbeit am Sonntag"}},
      {"a holiday",
       Work(Date("2025-04-18"), "07:00", "15:45"),
       {"2025-04-18 §9 Arbeit am Feiertag Karfreitag"}},
      {"a holiday on a Sunday is one finding",
       Work(Date("2025-04-20"), "10:00", "12:00", 0, "K"),
       {"2025-04-20 §9 Arbeit am Sonntag und Feiertag Ostersonntag"}},
      {"a Saturday", Work(Date("2025-03-08"), "10:00", "12:00", 0, "H"), {}},
      {"a Sunday saved without times", sundayWithoutTimes, {}},
      {"a holiday saved as B", TargetDay(Date("2025-04-18"), "B"), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(check.Of({c.day}, "§9"), c.expected);
  }
}

// --- §11-ersatz: the replacement day ----------------------------------------------------

// The day `worked` (a Sunday or a holiday) 10:00-12:00 and every Monday to Saturday from
// `before` days before it to `after` days after it 07:00-15:45; the days at the offsets
// `free` left out.
std::vector<AccountDay> WorkAround(const CalendarDate& worked, long before, long after,
                                   const std::vector<long>& free) {
  std::vector<AccountDay> days;
  for (long offset = -before; offset <= after; ++offset) {
    const CalendarDate date = AddDays(worked, offset);
    if (std::find(free.begin(), free.end(), offset) != free.end()) continue;
    if (offset == 0)
      days.push_back(Work(date, "10:00", "12:00", 0, Weekday(date) == 7 ? "K" : "6"));
    else if (Weekday(date) != 7)
      days.push_back(Work(date, "07:00", "15:45"));
  }
  return days;
}

TEST(WorkingTimeCheck, ReplacementDayWithinTwoWeeksOfASunday) {
  const CalendarDate sunday = Date("2025-04-27");
  const std::string finding = "2025-04-27 §11-ersatz Kein Ersatzruhetag binnen 2 Wochen (Sonntag)";
  const struct {
    const char* what;
    std::vector<long> free;
    std::vector<Holiday> holidays;
    std::vector<std::string> expected;
  } cases[] = {
      {"no free day", {}, {}, {finding}},
      {"Saturday 13 days after, the two weeks' last day", {13}, {}, {}},
      {"Monday 13 days before, the two weeks' first day", {-13}, {}, {}},
      {"Monday 15 days after", {15}, {}, {finding}},
      {"Saturday 15 days before", {-15}, {}, {finding}},
      {"the day after, a Monday", {1}, {}, {}},
      {"the only free day is a holiday", {4}, {{AddDays(sunday, 4), "Tag der Arbeit"}}, {finding}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Check check;
    check.holidays = c.holidays;
    EXPECT_EQ(check.Of(WorkAround(sunday, 30, 30, c.free), "§11-ersatz"), c.expected);
  }

  // A vacation day has no times: it is the replacement day, but one of its own kind (see
  // check_replacement_leave_test.cpp).
  std::vector<AccountDay> days = WorkAround(sunday, 30, 30, {});
  Put(days, TargetDay(AddDays(sunday, 5), "1"));
  EXPECT_EQ(Check().Of(days, "§11-ersatz"), std::vector<std::string>());
  EXPECT_EQ(Check().Of(days, "§11-ersatz-urlaub"),
            std::vector<std::string>{
                "2025-04-27 §11-ersatz-urlaub Ersatzruhetag nur der Urlaubstag 02.05.2025"});
}

TEST(WorkingTimeCheck, ReplacementDayThatCanStillCome) {
  // Worked up to 5 days after the Sunday, today the 6th: the rest of the two weeks may
  // still be free. Once every day of them has times, the finding is certain.
  const CalendarDate sunday = Date("2025-03-16");
  Check check;
  check.today = AddDays(sunday, 6);
  EXPECT_EQ(check.Of(WorkAround(sunday, 30, 5, {}), "§11-ersatz"), std::vector<std::string>());
  EXPECT_EQ(check.Of(WorkAround(sunday, 30, 13, {}), "§11-ersatz"),
            std::vector<std::string>{
                "2025-03-16 §11-ersatz Kein Ersatzruhetag binnen 2 Wochen (Sonntag)"});
  check.today = AddDays(sunday, 14);
  EXPECT_EQ(check.Of(WorkAround(sunday, 30, 13, {}), "§11-ersatz").size(), 1U);
}

TEST(WorkingTimeCheck, EverySundayNeedsAReplacementDayOfItsOwn) {
  // Two Sundays a week apart and a single free Wednesday between them: the first takes it.
  const CalendarDate sunday = Date("2025-03-16");
  std::vector<AccountDay> days = WorkAround(sunday, 30, 30, {3});
  days.push_back(Work(AddDays(sunday, 7), "10:00", "12:00", 0, "K"));
  EXPECT_EQ(Check().Of(days, "§11-ersatz"),
            std::vector<std::string>{
                "2025-03-23 §11-ersatz Kein Ersatzruhetag binnen 2 Wochen (Sonntag)"});
  // A second free day, a Saturday 13 days after the second Sunday, serves it.
  Remove(days, AddDays(sunday, 20));
  EXPECT_EQ(Check().Of(days, "§11-ersatz"), std::vector<std::string>());
}

TEST(WorkingTimeCheck, ReplacementDayWithinEightWeeksOfAHoliday) {
  const CalendarDate goodFriday = Date("2025-04-18");
  const std::string finding =
      "2025-04-18 §11-ersatz Kein Ersatzruhetag binnen 8 Wochen (Feiertag Karfreitag)";
  const struct {
    const char* what;
    std::vector<long> free;
    std::vector<std::string> expected;
  } cases[] = {
      {"no free day", {}, {finding}},
      {"55 days after, the eight weeks' last day", {55}, {}},
      {"55 days before, the eight weeks' first day", {-55}, {}},
      {"56 days after", {56}, {finding}},
      {"56 days before", {-56}, {finding}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Check check;
    check.holidays = {{goodFriday, "Karfreitag"}};
    EXPECT_EQ(check.Of(WorkAround(goodFriday, 60, 60, c.free), "§11-ersatz"), c.expected);
  }
}

TEST(WorkingTimeCheck, TheSoonerDeadlineTakesTheSharedFreeDay) {
  // Karfreitag and the Sunday nine days later worked; free are only Tuesday 22 April,
  // within the reach of both, and Thursday 5 June, within the holiday's eight weeks alone.
  // The Sunday's two weeks end first: it takes 22 April, the holiday 5 June.
  const CalendarDate goodFriday = Date("2025-04-18");
  Check check;
  check.holidays = {{goodFriday, "Karfreitag"}};
  std::vector<AccountDay> days = WorkAround(goodFriday, 60, 100, {4, 48});
  days.push_back(Work(AddDays(goodFriday, 9), "10:00", "12:00", 0, "K"));
  EXPECT_EQ(check.Of(days, "§11-ersatz"), std::vector<std::string>());
  // Without 5 June one of them goes without: the holiday, whose deadline is later.
  Put(days, Work(Date("2025-06-05"), "07:00", "15:45"));
  EXPECT_EQ(check.Of(days, "§11-ersatz"),
            std::vector<std::string>{
                "2025-04-18 §11-ersatz Kein Ersatzruhetag binnen 8 Wochen (Feiertag Karfreitag)"});
}

// --- §11-sonntage: 15 free Sundays a year ------------------------------------------------

// The first `count` Sundays of `year` worked 10:00-12:00.
std::vector<AccountDay> SundaysWorked(int year, int count) {
  std::vector<AccountDay> days;
  const std::string first = std::to_string(year) + "-01-01";
  const std::string last = std::to_string(year) + "-12-31";
  for (const CalendarDate& date : DaysBetween(first.c_str(), last.c_str(), kSundays))
    if (static_cast<int>(days.size()) < count) days.push_back(Work(date, "10:00", "12:00", 0, "K"));
  return days;
}

TEST(WorkingTimeCheck, FifteenFreeSundaysAYear) {
  const struct {
    const char* what;
    int year;
    int worked;
    const char* today;
    std::vector<std::string> expected;
  } cases[] = {
      {"2025, 52 Sundays, 37 worked: 15 free", 2025, 37, "2026-01-10", {}},
      {"2025, 38 worked: 14 free",
       2025,
       38,
       "2026-01-10",
       {"2025-01-01 §11-sonntage Nur 14 beschäftigungsfreie Sonntage im Jahr 2025"}},
      {"2025, 51 worked",
       2025,
       51,
       "2026-01-10",
       {"2025-01-01 §11-sonntage Nur 1 beschäftigungsfreier Sonntag im Jahr 2025"}},
      {"2025, every Sunday worked",
       2025,
       52,
       "2026-01-10",
       {"2025-01-01 §11-sonntage Kein beschäftigungsfreier Sonntag im Jahr 2025"}},
      {"1995, 53 Sundays, 38 worked: 15 free", 1995, 38, "1996-01-10", {}},
      {"1995, 39 worked",
       1995,
       39,
       "1996-01-10",
       {"1995-01-01 §11-sonntage Nur 14 beschäftigungsfreie Sonntage im Jahr 1995"}},
      // 1 October 2025: the first 38 Sundays, to 21 September, are worked; of the 14 left,
      // 15 cannot stay free.
      {"already certain",
       2025,
       38,
       "2025-10-01",
       {"2025-01-01 §11-sonntage Höchstens 14 beschäftigungsfreie Sonntage im Jahr 2025 "
        "möglich"}},
      {"15 can still stay free", 2025, 37, "2025-10-01", {}},
      {"no Sunday left free",
       2025,
       52,
       "2025-12-29",
       {"2025-01-01 §11-sonntage Kein beschäftigungsfreier Sonntag im Jahr 2025 mehr möglich"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Check check;
    check.today = Date(c.today);
    EXPECT_EQ(check.Of(SundaysWorked(c.year, c.worked), "§11-sonntage"), c.expected);
  }
  // The finding is about the year: a period from February on does not hold it.
  Check check;
  check.first = Date("2025-02-01");
  check.today = Date("2026-01-10");
  EXPECT_EQ(check.Of(SundaysWorked(2025, 45), "§11-sonntage"), std::vector<std::string>());
}

// --- feiertag: a holiday without a saved day ----------------------------------------------

TEST(WorkingTimeCheck, HolidayWithoutASavedDay) {
  const std::vector<Holiday> holidays = {{Date("2025-01-01"), "Neujahr"},
                                         {Date("2025-04-18"), "Karfreitag"},
                                         {Date("2025-04-20"), "Ostersonntag"},
                                         {Date("2025-11-01"), "Allerheiligen"}};
  AccountDay otherPassword = TargetDay(Date("2025-04-18"), "B");
  otherPassword.counted = false;
  otherPassword.worked = AccountHours{};
  const std::string finding = "2025-04-18 feiertag Feiertag Karfreitag ohne gespeicherten Tag";
  const struct {
    const char* what;
    std::vector<AccountDay> holidayDays;  // what is saved on the holidays
    const char* today;
    std::vector<std::string> expected;
  } cases[] = {
      // Neujahr lies before the first saved day, 2 January: the account had not begun.
      {"Karfreitag, a Friday, in the past", {}, "2025-12-01", {finding}},
      {"saved as B", {TargetDay(Date("2025-04-18"), "B")}, "2025-12-01", {}},
      {"saved under another password", {otherPassword}, "2025-12-01", {}},
      {"saved with times", {Work(Date("2025-04-18"), "07:00", "15:45")}, "2025-12-01", {}},
      {"today", {}, "2025-04-18", {}},
      {"in the future", {}, "2025-04-01", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<AccountDay> days = {Work(Date("2025-01-02"), "07:00", "15:45")};
    days.insert(days.end(), c.holidayDays.begin(), c.holidayDays.end());
    Check check;
    check.holidays = holidays;
    check.today = Date(c.today);
    EXPECT_EQ(check.Of(days, "feiertag"), c.expected);
  }
  // Without any saved day the account has not begun.
  Check check;
  check.holidays = holidays;
  EXPECT_EQ(check.Of({}), std::vector<std::string>());
}

// --- The order of the findings and the period ---------------------------------------------

TEST(WorkingTimeCheck, FindingsOfOneDayComeInTheOrderOfTheRules) {
  // Sunday 16 March 2025 06:00-17:30 without breaks, Monday from 04:00, every Monday to
  // Saturday around it worked.
  const CalendarDate sunday = Date("2025-03-16");
  std::vector<AccountDay> days = WorkAround(sunday, 30, 30, {});
  Put(days, Work(sunday, "06:00", "17:30", 0, "K"));
  Put(days, Work(AddDays(sunday, 1), "04:00", "12:45"));
  Check check;
  check.first = check.last = sunday;
  const std::vector<std::string> expected = {
      "2025-03-16 §3 Arbeitszeit 11:30 Std. über 10 Std.",
      "2025-03-16 §4 Pause 0:00 Std. abgezogen, 0:45 Std. nötig bei 11:30 Std. Anwesenheit",
      "2025-03-16 §5 Ruhezeit 10:30 Std. nach 17:30",
      "2025-03-16 §9 Arbeit am Sonntag",
      "2025-03-16 §11-ersatz Kein Ersatzruhetag binnen 2 Wochen (Sonntag)",
  };
  EXPECT_EQ(check.Of(days), expected);
}

TEST(WorkingTimeCheck, ThePeriodHoldsItsFirstAndLastDay) {
  const std::vector<AccountDay> days = {Work(Date("2025-03-03"), "06:00", "17:00"),
                                        Work(Date("2025-03-05"), "06:00", "17:00"),
                                        Work(Date("2025-03-07"), "06:00", "17:00")};
  Check check;
  check.first = Date("2025-03-03");
  check.last = Date("2025-03-05");
  EXPECT_EQ(check.Of(days, "§3"),
            (std::vector<std::string>{"2025-03-03 §3 Arbeitszeit 10:15 Std. über 10 Std.",
                                      "2025-03-05 §3 Arbeitszeit 10:15 Std. über 10 Std."}));
}

// --- The screen's explanation ---------------------------------------------------------------

std::size_t CodePoints(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

TEST(WorkingTimeCheck, EveryRuleHasItsCodeAndIsExplainedInOneLine) {
  const struct {
    CheckRule rule;
    const char* code;
    const char* begins;
  } rules[] = {{CheckRule::kDailyHours, "§3", "§3:"},
               {CheckRule::kWeeklyAverage, "§3-48h", "§3:"},
               {CheckRule::kBreaks, "§4", "§4:"},
               {CheckRule::kRest, "§5", "§5:"},
               {CheckRule::kSundayOrHoliday, "§9", "§9:"},
               {CheckRule::kReplacementDay, "§11-ersatz", "§11:"},
               {CheckRule::kFreeSundays, "§11-sonntage", "§11:"},
               {CheckRule::kHolidayUnsaved, "feiertag", "Feiertag"}};
  std::vector<std::string_view> seen;
  for (const auto& r : rules) {
    SCOPED_TRACE(r.code);
    EXPECT_EQ(RuleCode(r.rule), r.code);
    const std::string_view line = RuleExplanation(r.rule);
    EXPECT_TRUE(line.starts_with(r.begins)) << line;
    EXPECT_LE(CodePoints(line), 70U) << line;
    EXPECT_EQ(std::find(seen.begin(), seen.end(), line), seen.end()) << line;
    seen.push_back(line);
  }
}

}  // namespace
}  // namespace horalis
