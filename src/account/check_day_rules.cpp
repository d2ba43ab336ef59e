// §3 and §4 of the working-time law, shift by shift: the hours of a shift and its breaks.
// Both read the stored times, not the hours the evaluation pays: the law's working time
// is the time from begin to end less the rest breaks, whatever the method of calculation
// and the work begin.
#include "account/check_calendar.h"
#include "account/check_shifts.h"

namespace horalis::law_check {
namespace {

// What the text adds of a shift beyond its figures: the breaks deducted that are too short
// to be rest breaks, and the end of a shift across midnight.
std::string Notes(const Shift& shift) {
  std::string notes;
  if (shift.acrossMidnight) notes += " (Schicht bis " + EndText(shift) + ")";
  if (shift.shortBreaks > 0)
    notes += "; " + Duration(shift.shortBreaks) + " Std. Pause unter 15 Min. zählt nicht";
  return notes;
}

}  // namespace

void CheckDailyHours(const Calendar& calendar, std::vector<Finding>& findings) {
  for (const Shift& shift : ShiftsOf(calendar)) {
    const long worked = shift.Worked();
    if (worked > kDailyLimit)
      Add(findings, shift.date, CheckRule::kDailyHours,
          "Arbeitszeit " + Duration(worked) + " Std. über 10 Std." + Notes(shift));
  }
}

void CheckBreaks(const Calendar& calendar, std::vector<Finding>& findings) {
  for (const Shift& shift : ShiftsOf(calendar)) {
    const long required = RequiredBreak(shift.Presence());
    if (shift.restBreaks < required)
      Add(findings, shift.date, CheckRule::kBreaks,
          "Pause " + Duration(shift.restBreaks) + " Std. abgezogen, " + Duration(required) +
              " Std. nötig bei " + Duration(shift.Presence()) + " Std. Anwesenheit" + Notes(shift));
  }
}

}  // namespace horalis::law_check
