#include "core/totals.h"

namespace horalis {

void AddPeriod(Totals& sum, const Totals& part) {
  sum.totalHours += part.totalHours;
  sum.totalOvertime += part.totalOvertime;
  sum.vacationDays += part.vacationDays;
  sum.workingDays += part.workingDays;
  sum.sickDays += part.sickDays;
  sum.saturdays += part.saturdays;
  sum.sundays += part.sundays;
}

}  // namespace horalis
