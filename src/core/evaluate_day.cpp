/*
 * Adds one day's figures to the running totals, then blanks the buffer's times where the figures
 * ask for it. The password test comes first and decides which figures are used.
 */
#include "core/evaluate_day.h"

#include <string>
#include <utility>

namespace horalis {

void EvaluateDay(DayRecord& buffer, const ParameterRecord& parameters, Totals& totals) {
  DayFigures figures = SavedUnderPassword(buffer, parameters)
                           ? EvaluateDayFigures(buffer, parameters)
                           : ForeignPasswordFigures();
  totals.totalHours += figures.hours;
  totals.totalOvertime += figures.overtime;
  totals.workingDays += figures.workingDays;
  totals.vacationDays += figures.vacationDays;
  totals.sickDays += figures.sickDays;
  totals.saturdays += figures.saturdays;
  totals.sundays += figures.sundays;
  // Unlike the sums above, these two are overwritten, so they describe only the day evaluated
  // last.
  totals.dayOvertime = figures.overtime;
  totals.dayNote = std::move(figures.note);
  if (figures.timesBlanked) {
    const std::string blank(5, ' ');
    buffer.SetText(day_field::kArriveTime, blank);
    buffer.SetText(day_field::kLeaveTime, blank);
  }
}

}  // namespace horalis
