// §3 of the working-time law over the compensation period: on average no more than 8 hours
// a Werktag, 48 hours a week, either over every 24 weeks in a row or over the calendar
// half-year.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "account/check_calendar.h"
#include "account/check_shifts.h"
#include "common/numbers.h"

namespace horalis::law_check {
namespace {

constexpr int kFirstMonthOfSecondHalf = 7;
constexpr long kWerktagLimit = 8L * kMinutesPerHour;

struct DayMinutes {
  long number = 0;   // the day number
  long minutes = 0;  // the minutes it counts
};

// What each day counts, in day order, days without any left out: a shift its working time
// under the law on the day it began, a counted day without times the hours the account gives
// it (the target of a vacation, sick or holiday day, direct overtime).
std::vector<DayMinutes> CountedMinutes(const Calendar& calendar) {
  std::vector<DayMinutes> days;
  for (const Shift& shift : ShiftsOf(calendar))
    if (shift.Worked() > 0) days.push_back({DayNumber(shift.date), shift.Worked()});
  for (const auto& [number, day] : calendar.Days()) {
    if (!day->counted || TimesRecorded(*day)) continue;
    const long minutes = HourMinutes(day->worked.Hours());
    if (minutes > 0) days.push_back({number, minutes});
  }
  std::sort(days.begin(), days.end(),
            [](const DayMinutes& a, const DayMinutes& b) { return a.number < b.number; });
  return days;
}

// Windows are judged from every calendar day on, but only the days with hours need looking
// at: between two of them, a window's sum only grows with its start (it loses no hours and
// gains its new last day), so the least is the window from the day after the first of them
// and the greatest the window from the second. Windows over the limit that begin on
// consecutive days are one stretch, named by its worst window (the earliest of equal ones),
// dated the window's first day with hours.
void CheckSlidingWeeks(const std::vector<DayMinutes>& days, std::vector<Finding>& findings) {
  std::vector<long> dayNumbers;
  std::vector<long> sums = {0};  // sums[i]: the minutes of the first i days with hours
  for (const DayMinutes& day : days) {
    dayNumbers.push_back(day.number);
    sums.push_back(sums.back() + day.minutes);
  }
  const auto windowFrom = [&](long start) {
    const auto first = std::lower_bound(dayNumbers.begin(), dayNumbers.end(), start);
    const auto past =
        std::upper_bound(dayNumbers.begin(), dayNumbers.end(), start + kWindowDays - 1);
    return sums[static_cast<std::size_t>(past - dayNumbers.begin())] -
           sums[static_cast<std::size_t>(first - dayNumbers.begin())];
  };

  struct Window {
    long day = 0;
    long sum = 0;
  };
  std::optional<Window> worst;  // of the stretch over the limit that is still open
  const auto close = [&] {
    if (!worst) return;
    const CalendarDate date = DateOfDayNumber(worst->day);
    Add(findings, date, CheckRule::kWeeklyAverage,
        "24 Wochen ab " + GermanText(date) + ": " + Duration(worst->sum) + " Std., mehr als " +
            FormatInteger(kWindowLimit / kMinutesPerHour) + " Std.");
    worst.reset();
  };
  for (std::size_t i = 0; i < dayNumbers.size(); ++i) {
    const long day = dayNumbers[i];
    if (worst && windowFrom(dayNumbers[i - 1] + 1) <= kWindowLimit) close();
    const long sum = windowFrom(day);
    if (sum <= kWindowLimit) {
      close();
      continue;
    }
    if (!worst || sum > worst->sum) worst = Window{day, sum};
  }
  close();
}

// Monday to Saturday from the first day to the last.
long WerktageBetween(long first, long last) {
  long count = 0;
  for (long number = first; number <= last; ++number)
    if (Weekday(DateOfDayNumber(number)) != kSunday) ++count;
  return count;
}

// Each calendar half-year on its own: its sum over 8 hours times its Werktage. Holidays on
// Monday to Saturday stay Werktage (the limit does not depend on the state), as in the 24
// weeks, whose limit is 48 hours whatever holidays they hold; a holiday saved counts its
// target like any time off.
void CheckHalfYears(const std::vector<DayMinutes>& days, std::vector<Finding>& findings) {
  const auto judge = [&](const CalendarDate& begin, long sum) {
    const bool second = begin.month == kFirstMonthOfSecondHalf;
    const CalendarDate next =
        second ? CalendarDate{begin.year + 1, 1, 1} : CalendarDate{begin.year, 7, 1};
    const long limit = kWerktagLimit * WerktageBetween(DayNumber(begin), DayNumber(next) - 1);
    if (sum > limit)
      Add(findings, begin, CheckRule::kWeeklyAverage,
          (second ? "2." : "1.") + std::string(" Halbjahr ") + FormatInteger(begin.year) + ": " +
              Duration(sum) + " Std., mehr als " + FormatInteger(limit / kMinutesPerHour) +
              " Std.");
  };
  std::optional<CalendarDate> half;  // the first day of the half-year being added up
  long sum = 0;
  for (const DayMinutes& day : days) {
    const CalendarDate date = DateOfDayNumber(day.number);
    const CalendarDate begin{date.year, date.month < kFirstMonthOfSecondHalf ? 1 : 7, 1};
    if (half && *half != begin) {
      judge(*half, sum);
      sum = 0;
    }
    half = begin;
    sum += day.minutes;
  }
  if (half) judge(*half, sum);
}

}  // namespace

void CheckWeeklyAverage(const Calendar& calendar, const CheckSettings& settings,
                        std::vector<Finding>& findings) {
  const std::vector<DayMinutes> days = CountedMinutes(calendar);
  if (settings.compensation == CompensationPeriod::kSixMonths)
    CheckHalfYears(days, findings);
  else
    CheckSlidingWeeks(days, findings);
}

}  // namespace horalis::law_check
