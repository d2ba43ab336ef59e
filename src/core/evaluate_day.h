// The one place where a stored day becomes hours: evaluated under the parameters in force
// now, added into a report's totals.
#pragma once

#include <string_view>

#include "core/day_record.h"
#include "core/parameter_record.h"
#include "core/totals.h"

namespace horalis {

inline constexpr char kForeignPasswordNote[] = "DAS PASSWORT FUER DIESEN TAG STIMMT NICHT !";

// An hour setting of the parameters (hours per day, lunch and coffee break) as the
// evaluation reads it, H.MM: one hour digit, hundredths of an hour behind the point ("7.20"
// is 7.2 hours); a piece that does not convert counts as 0.
double HourValue(std::string_view text);

// Evaluates the day in `buffer` into `totals`. For days whose times are not to be listed
// (vacation, half vacation day, sick, holiday, direct overtime, another password) it sets
// the arrival and leave times of the buffer to five blanks.
void EvaluateDay(DayRecord& buffer, const ParameterRecord& parameters, Totals& totals);

}  // namespace horalis
