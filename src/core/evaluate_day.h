// A stored day evaluated into a report's totals, under the parameters in force now.
#pragma once

#include "core/day_figures.h"
#include "core/day_record.h"
#include "core/parameter_record.h"
#include "core/totals.h"

namespace horalis {

// Evaluates the day in `buffer` into `totals`: a day saved under another password than the
// parameters' counts nothing. For days whose times are not to be listed (vacation, half
// vacation day, sick, holiday, direct overtime, another password) it sets the arrival and
// leave times of the buffer to five blanks.
void EvaluateDay(DayRecord& buffer, const ParameterRecord& parameters, Totals& totals);

}  // namespace horalis
