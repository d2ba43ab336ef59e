// A month added up as the year table and the salary overview count it: the days saved
// under the current password; a day under another password is left out, and any slot
// written under another password (an empty one too) flags the month.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/parameter_record.h"
#include "core/totals.h"

namespace horalis {

struct MonthSums {
  Totals totals;
  bool foreignPassword = false;  // a slot of the month was written under another password
};

// Evaluates slots 1-31 of the existing month file `name`. `goOn`, when given, is asked
// before each slot is read; when it says no, the file is closed and nothing is returned.
std::optional<MonthSums> EvaluateOwnDays(std::string_view name, const ParameterRecord& parameters,
                                         const std::function<bool()>& goOn = {});

}  // namespace horalis
