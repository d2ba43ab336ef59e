/*
 * Turns hours into whole minutes and minutes into text, and holds the break formula and the
 * finding helper for the rule checks.
 */
#include "account/check_calendar.h"

#include <algorithm>
#include <cmath>

#include "account/check_shifts.h"
#include "common/numbers.h"

namespace horalis::law_check {

std::string Duration(long minutes) {
  return FormatInteger(minutes / kMinutesPerHour) + ":" +
         TwoDigits(static_cast<int>(minutes % kMinutesPerHour));
}

long HourMinutes(double hours) {
  return std::lround(std::max(0.0, hours) * kMinutesPerHour);
}

long BreakMinutes(double hours) {
  // 0.33 hours are 1188 seconds and give 19 minutes, where HourMinutes gives 20.
  return std::lround(std::max(0.0, hours) * kMinutesPerHour * 60) / 60;
}

bool TimesRecorded(const AccountDay& day) {
  return day.arrival.has_value() && day.leave.has_value();
}

long RequiredBreak(long presence) {
  const long sixHours = 6L * kMinutesPerHour;
  const long nineHours = 9L * kMinutesPerHour;
  // Exactly 6 hours need none. Beyond that the smallest of three ways counts: 6:25 needs 25
  // minutes, 9:35 needs 35, 9:45 or more 45.
  if (presence <= sixHours) return 0;
  // A break shorter than a quarter of an hour is none, so the least is a quarter.
  return std::min(
      {std::max(kLeastRestBreak, presence - sixHours), std::max(30L, presence - nineHours), 45L});
}

void Add(std::vector<Finding>& findings, const CalendarDate& date, CheckRule rule,
         std::string text) {
  findings.push_back({date, rule, std::move(text)});
}

}  // namespace horalis::law_check
