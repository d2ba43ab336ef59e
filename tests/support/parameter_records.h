// Parameter records the tests build from the defaults, so that a case changes only what it
// is about.
#pragma once

#include <string>

#include "core/parameter_record.h"

namespace horalis::testing {

// The parameters the day evaluation's and today's target's tests work out by hand: 8 hours
// a day, lunch half an hour, coffee break a quarter, work begin 07:00, and the calculation
// method asked for. A normal day needs 8.75 hours between arrival and leave.
inline ParameterRecord EightHourParameters(const std::string& method) {
  ParameterRecord parameters = DefaultParameters();
  parameters[ParameterSlot::hoursPerDay] = "8.00";
  parameters[ParameterSlot::lunchBreak] = "0.50";
  parameters[ParameterSlot::coffeeBreak] = "0.25";
  parameters[ParameterSlot::workBegin] = "07:00";
  parameters[ParameterSlot::calculationMethod] = method;
  return parameters;
}

// 8.00 hours a day, no breaks, minute-exact: a day's overtime is its hours less 8. What the
// account's hand-worked tests add up.
inline ParameterRecord EightHoursWithoutBreaks() {
  ParameterRecord record = DefaultParameters();
  record[ParameterSlot::hoursPerDay] = "8.00";
  record[ParameterSlot::lunchBreak] = "0.00";
  record[ParameterSlot::coffeeBreak] = "0.00";
  record[ParameterSlot::calculationMethod] = "1";
  return record;
}

// The defaults with other hours a day: records told apart by one slot, for the tests of the
// parameter file and its history.
inline ParameterRecord WithHours(const std::string& hours) {
  ParameterRecord record = DefaultParameters();
  record[ParameterSlot::hoursPerDay] = hours;
  return record;
}

}  // namespace horalis::testing
