// §3 of the working-time law over 24 weeks: 48 hours a week on average.
#include "account/check_calendar.h"

#include <algorithm>

namespace horalis::law_check {

// Windows are judged from every calendar day on, but only the days with hours need looking
// at: between two of them, a window's sum only grows with its start (it loses no hours and
// gains its new last day), so the least is the window from the day after the first of them.
void CheckTwentyFourWeeks(const Calendar& calendar, std::vector<Finding>& findings) {
  std::vector<long> dayNumbers;
  std::vector<long> sums = {0};  // sums[i]: the minutes of the first i days with hours
  for (const auto& [number, day] : calendar.Days()) {
    const long minutes = day->counted ? HourMinutes(day->worked.Hours()) : 0;
    if (minutes == 0) continue;
    dayNumbers.push_back(number);
    sums.push_back(sums.back() + minutes);
  }
  const auto windowFrom = [&](long start) {
    const auto first = std::lower_bound(dayNumbers.begin(), dayNumbers.end(), start);
    const auto past =
        std::upper_bound(dayNumbers.begin(), dayNumbers.end(), start + kWindowDays - 1);
    return sums[static_cast<std::size_t>(past - dayNumbers.begin())] -
           sums[static_cast<std::size_t>(first - dayNumbers.begin())];
  };

  // A window that begins before the first day of a stretch over the limit holds no more
  // than the one from that day: the stretch is named by its first day with hours.
  bool over = false;
  for (std::size_t i = 0; i < dayNumbers.size(); ++i) {
    const long day = dayNumbers[i];
    if (over && windowFrom(dayNumbers[i - 1] + 1) <= kWindowLimit) over = false;
    const long sum = windowFrom(day);
    if (sum <= kWindowLimit) {
      over = false;
      continue;
    }
    if (over) continue;
    over = true;
    const CalendarDate date = DateOfDayNumber(day);
    Add(findings, date, CheckRule::kWeeklyAverage,
        "24 Wochen ab " + GermanText(date) + ": " + Duration(sum) + " Std., mehr als " +
            FormatInteger(kWindowLimit / kMinutesPerHour) + " Std.");
  }
}

}  // namespace horalis::law_check
