// The averages of the working-time check: §3 over 24 weeks in a row or over the calendar
// half-year, and §6 (2) for a night worker over the calendar month, all with the working
// time of the law (begin to end less the rest breaks of at least 15 minutes), not the hours
// the evaluation pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "account/working_time_check.h"
#include "common/clock_time.h"
#include "support/calendar_date_printer.h"

namespace horalis {
namespace {

CalendarDate Date(const char* iso) {
  return ParseIsoDate(iso).value();
}

// A counted day with times and its two deducted breaks in hours; it is paid the
// minute-exact hours (leave - arrival - breaks) unless `paid` is given.
AccountDay Work(const CalendarDate& date, const char* arrival, const char* leave,
                double lunch = 0.50, double coffee = 0.25, double paid = -1) {
  AccountDay day;
  day.date = date;
  day.saved = true;
  day.counted = true;
  day.status = "0";
  day.arrival = ClockMinute(arrival).value();
  day.leave = ClockMinute(leave).value();
  day.lunchBreak = lunch;
  day.coffeeBreak = coffee;
  day.breaks = lunch + coffee;
  day.worked =
      AccountHours::Of(paid >= 0 ? paid : (*day.leave - *day.arrival) / 60.0 - lunch - coffee);
  return day;
}

// Monday to Friday from `first` on: `count` days, or up to `last`.
std::vector<CalendarDate> Weekdays(const char* first, int count, const char* last = "9999-12-31") {
  std::vector<CalendarDate> dates;
  for (CalendarDate date = Date(first);
       static_cast<int>(dates.size()) < count && date <= Date(last); date = AddDays(date, 1))
    if (Weekday(date) <= 5) dates.push_back(date);
  return dates;
}

std::vector<AccountDay> TenHourDays(const std::vector<CalendarDate>& dates) {
  std::vector<AccountDay> days;
  for (const CalendarDate& date : dates)
    days.push_back(Work(date, "07:00", "17:45"));
  return days;
}

std::vector<std::string> Findings(std::vector<AccountDay> days, const CheckSettings& settings,
                                  const std::string& rule,
                                  const std::vector<Holiday>& holidays = {}) {
  std::sort(days.begin(), days.end(),
            [](const AccountDay& a, const AccountDay& b) { return a.date < b.date; });
  std::vector<std::string> lines;
  for (const Finding& finding :
       CheckWorkingTime({std::move(days), {}}, holidays, settings, Date("1900-01-01"),
                        Date("2100-12-31"), Date("2100-01-01"))) {
    const std::string code(RuleCode(finding.rule));
    if (code == rule) lines.push_back(IsoText(finding.date) + " " + code + " " + finding.text);
  }
  return lines;
}

using Lines = std::vector<std::string>;

// --- §3-48h: 24 weeks in a row ----------------------------------------------------------

TEST(CheckAverage, TwentyFourWeeksNameTheWorstWindowOfAStretch) {
  // Monday to Friday 10:00 for 30 weeks from Monday 6 January 2025, and from the seventh week
  // (Saturday 22 February) every Saturday 4:00 as well. The windows are over the limit from
  // late December 2024 to the spring as one stretch; the window from 6 January holds
  // 1272:00, the one from Monday 17 February 120 weekdays and 24 Saturdays, 1296:00, the
  // most. The window from Sunday 16 February holds as much: a window is named by its first
  // day with hours.
  std::vector<AccountDay> days = TenHourDays(Weekdays("2025-01-06", 1000, "2025-08-01"));
  for (CalendarDate date = Date("2025-02-22"); date <= Date("2025-08-02"); date = AddDays(date, 7))
    days.push_back(Work(date, "08:00", "12:00", 0, 0));
  EXPECT_EQ(Findings(days, {}, "§3-48h"),
            Lines{"2025-02-17 §3-48h 24 Wochen ab 17.02.2025: 1296:00 Std., mehr als 1152 Std."});
}

TEST(CheckAverage, TwentyFourWeeksCountTheLawsWorkingTimeNotThePaidHours) {
  // 120 weekdays from Monday 6 January 2025, 24 weeks. A coffee break of 0.10 hours is
  // deducted from the pay but is no rest break; the six-minute method pays 07:00-17:11 as
  // 07:06-17:06. Either way the paid hours stay under the limit (9:30 a day, 1140:00).
  const struct {
    const char* what;
    const char* firstLeave;  // the leave of the first day
    const char* leave;       // of the others
    double coffee;
    double paid;  // a day's pay in hours
    Lines expected;
  } cases[] = {
      {"9:36 a day under the law: 1152:00", "17:06", "17:06", 0.10, 9.5, {}},
      {"a minute more on the first day: 1152:01",
       "17:07",
       "17:06",
       0.10,
       9.5,
       {"2025-01-06 §3-48h 24 Wochen ab 06.01.2025: 1152:01 Std., mehr als 1152 Std."}},
      {"six-minute steps: 9:41 under the law",
       "17:11",
       "17:11",
       0,
       9.5,
       {"2025-01-06 §3-48h 24 Wochen ab 06.01.2025: 1162:00 Std., mehr als 1152 Std."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<AccountDay> days;
    for (const CalendarDate& date : Weekdays("2025-01-06", 120))
      days.push_back(
          Work(date, "07:00", days.empty() ? c.firstLeave : c.leave, 0.50, c.coffee, c.paid));
    EXPECT_EQ(Findings(days, {}, "§3-48h"), c.expected);
  }
}

// --- §3-48h: the calendar half-year -----------------------------------------------------

TEST(CheckAverage, HalfYearsAgainstEightHoursAWerktag) {
  // 10:00 on weekdays. The first half of 2025 has 155 Werktage, Monday to Saturday, its
  // holidays among them (the limit does not depend on them): at most 1240:00; the second
  // has 158, at most 1264:00. 129 weekdays fill the first half-year and are over its limit;
  // the same 129 from 1 April lie 65 in the first half and 64 in the second, under either
  // limit, but 24 weeks of them hold 1200:00, which the sliding reading finds.
  const std::vector<Holiday> holidays = {{Date("2025-01-01"), "Neujahr"},
                                         {Date("2025-04-18"), "Karfreitag"},
                                         {Date("2025-04-21"), "Ostermontag"},
                                         {Date("2025-05-01"), "Tag der Arbeit"},
                                         {Date("2025-12-25"), "1. Weihnachtstag"}};
  const struct {
    const char* first;
    int count;
    Lines halfYears;
    Lines sliding;
  } cases[] = {
      {"2025-01-01",
       129,
       {"2025-01-01 §3-48h 1. Halbjahr 2025: 1290:00 Std., mehr als 1240 Std."},
       {"2025-01-01 §3-48h 24 Wochen ab 01.01.2025: 1200:00 Std., mehr als 1152 Std."}},
      {"2025-04-01",
       129,
       {},
       {"2025-04-01 §3-48h 24 Wochen ab 01.04.2025: 1200:00 Std., mehr als 1152 Std."}},
      {"2025-07-01",
       132,
       {"2025-07-01 §3-48h 2. Halbjahr 2025: 1320:00 Std., mehr als 1264 Std."},
       {"2025-07-01 §3-48h 24 Wochen ab 01.07.2025: 1200:00 Std., mehr als 1152 Std."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const std::vector<AccountDay> days = TenHourDays(Weekdays(c.first, c.count));
    CheckSettings halfYears;
    halfYears.compensation = CompensationPeriod::kSixMonths;
    EXPECT_EQ(Findings(days, halfYears, "§3-48h", holidays), c.halfYears);
    EXPECT_EQ(Findings(days, {}, "§3-48h", holidays), c.sliding);
  }
}

// --- §6: a night worker's calendar month ------------------------------------------------

CheckSettings NightWorker(bool nightWorker = true) {
  CheckSettings settings;
  settings.nightWorker = nightWorker;
  return settings;
}

TEST(CheckNight, AMonthOverEightHoursOnAverage) {
  // March 2025: 21 weekdays of 9:00 (07:00-16:45 less 0:45 of breaks).
  std::vector<AccountDay> days;
  for (const CalendarDate& date : Weekdays("2025-03-01", 100, "2025-03-31"))
    days.push_back(Work(date, "07:00", "16:45"));
  EXPECT_EQ(Findings(days, NightWorker(), "§6"),
            Lines{"2025-03-03 §6 März 2025: 9:00 Std. im Schnitt je Arbeitstag, 21 Tage über 8 "
                  "Std."});
  // nachtarbeit=nein: §6 (2) does not hold.
  EXPECT_EQ(Findings(days, NightWorker(false), "§6"), Lines{});
}

TEST(CheckNight, AMonthEvenedOutToEightHours) {
  // April 2025: the first 11 weekdays 10:00, the other 11 6:00 (07:00-13:00 without
  // breaks): 8:00 on average exactly. A minute more on the last day is over; the average
  // is shown rounded up, so that it never reads 8:00.
  std::vector<AccountDay> days = TenHourDays(Weekdays("2025-04-01", 11));
  for (const CalendarDate& date : Weekdays("2025-04-16", 11))
    days.push_back(Work(date, "07:00", "13:00", 0, 0));
  EXPECT_EQ(Findings(days, NightWorker(), "§6"), Lines{});
  days.back() = Work(days.back().date, "07:00", "13:01", 0, 0);
  EXPECT_EQ(Findings(days, NightWorker(), "§6"),
            Lines{"2025-04-01 §6 April 2025: 8:01 Std. im Schnitt je Arbeitstag, 11 Tage über 8 "
                  "Std."});
}

TEST(CheckNight, AShiftAcrossMidnightCountsInTheMonthItBegan) {
  // Friday 31 January 2025 20:00 to Saturday 1 February 06:00, less 0:45 of breaks: 9:15 of
  // work in January, its only shift. February's weekdays are 8:00 each; the morning of
  // 1 February is no shift of its own there.
  std::vector<AccountDay> days = {Work(Date("2025-01-31"), "20:00", "23:59"),
                                  Work(Date("2025-02-01"), "00:00", "06:00", 0, 0)};
  for (const CalendarDate& date : Weekdays("2025-02-03", 100, "2025-02-28"))
    days.push_back(Work(date, "07:00", "15:45"));
  EXPECT_EQ(Findings(days, NightWorker(), "§6"),
            Lines{"2025-01-31 §6 Januar 2025: 9:15 Std. im Schnitt je Arbeitstag, 1 Tag über 8 "
                  "Std."});
}

}  // namespace
}  // namespace horalis
