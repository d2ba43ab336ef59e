// §3 and §4 of the working-time law, day by day: the hours of a day and its breaks.
#include "account/check_calendar.h"

namespace horalis::law_check {

void CheckDailyHours(const Calendar& calendar, std::vector<Finding>& findings) {
  for (const auto& [number, day] : calendar.Days()) {
    if (!TimesRecorded(*day)) continue;
    const long worked = HourMinutes(day->worked.Hours());
    if (worked > kDailyLimit)
      Add(findings, day->date, CheckRule::kDailyHours,
          "Arbeitszeit " + Duration(worked) + " Std. über 10 Std.");
  }
}

void CheckBreaks(const Calendar& calendar, std::vector<Finding>& findings) {
  for (const auto& [number, day] : calendar.Days()) {
    if (!TimesRecorded(*day)) continue;
    const long presence = *day->leave - *day->arrival;
    const long deducted = BreakMinutes(day->breaks);
    const long required = RequiredBreak(presence);
    if (deducted < required)
      Add(findings, day->date, CheckRule::kBreaks,
          "Pause " + Duration(deducted) + " Std. abgezogen, " + Duration(required) +
              " Std. nötig bei " + Duration(presence) + " Std. Anwesenheit");
  }
}

}  // namespace horalis::law_check
