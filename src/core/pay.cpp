#include "core/pay.h"

#include <string>

#include "common/numbers.h"

namespace horalis {

Pay ReadPay(const ParameterRecord& parameters) {
  const auto amount = [&](ParameterSlot slot) { return NumberAt(parameters[slot], 1, 6); };
  const auto factor = [&](ParameterSlot slot) {
    return NumberAt(parameters[slot], 1, 1) + NumberAt(parameters[slot], 3, 2) / 100;
  };
  const std::string& wage = parameters[ParameterSlot::hourlyWage];
  return {NumberAt(wage, 1, 3) + NumberAt(wage, 5, 2) / 100, amount(ParameterSlot::salary),
          factor(ParameterSlot::baseFactor), factor(ParameterSlot::overtimeFactor),
          amount(ParameterSlot::allowance)};
}

double EstimateIncome(const Pay& pay, const Totals& totals) {
  const double hours = totals.totalHours;
  const double overtime = totals.totalOvertime;
  if (pay.salary > 0) {
    double income = (pay.allowance + pay.salary) * pay.baseFactor;
    const double overtimePay = (pay.hourlyWage * pay.overtimeFactor) * overtime;
    if (overtimePay > 0) income = overtimePay + income;
    return income;
  }
  const double income = ((hours - overtime) * pay.hourlyWage + pay.allowance) * pay.baseFactor;
  return (overtime * pay.hourlyWage) * pay.overtimeFactor + income;
}

}  // namespace horalis
