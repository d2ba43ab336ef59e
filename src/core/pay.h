// The pay settings as numbers, and the rough income of a month that the salary overview
// shows from them.
#pragma once

#include "core/parameter_record.h"
#include "core/totals.h"

namespace horalis {

struct Pay {
  double hourlyWage = 0;      // Stundenlohn
  double salary = 0;          // Gehalt; 0 (or less) for someone paid by the hour
  double baseFactor = 0;      // Faktor Gehalt
  double overtimeFactor = 0;  // Fak. Ueberstd.
  double allowance = 0;       // Freiw. Zulagen
};

// The slots hold the pay as typed into fixed forms: wage 060.32, salary and allowance
// 008095, factors 0.55. Each part of a form is converted on its own, and a part that does
// not convert counts as 0. Read each time the report runs.
Pay ReadPay(const ParameterRecord& parameters);

// The rough income of the month. A salaried user gets the salary and allowance times the
// base factor, plus overtime pay only when there is some to pay. Someone paid by the hour
// (salary 0, or less) gets the hours without overtime at the base factor and the overtime
// at the overtime factor, so that missing hours lower the estimate.
double EstimateIncome(const Pay& pay, const Totals& totals);

}  // namespace horalis
