// When today's target is reached: the earliest leave time at which the day, as typed so
// far, gives the overtime asked for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/parameter_record.h"

namespace horalis {

// The earliest leave time, in minutes after midnight, from the arrival on, at which the
// evaluation of a day arriving at `arrival` (HH:MM) with `status` gives at least `needed`
// overtime. A status that counts no worked hours (vacation, sick, a holiday, direct
// overtime) is taken as "0"; a Saturday or Sunday counts every hour worked.
// Nothing when the arrival does not read or no time before midnight is enough.
std::optional<int> EarliestLeave(std::string_view arrival, std::string_view status,
                                 const ParameterRecord& parameters, double needed);

// The hours a day arriving at `arrival` with `status` comes to when left at `now` (minutes
// after midnight), as the evaluation gives them: the day worked so far. Nothing when the
// arrival does not read or lies after `now`; a status that counts no worked hours is taken
// as "0".
std::optional<double> WorkedSoFar(std::string_view arrival, std::string_view status,
                                  const ParameterRecord& parameters, int now);

}  // namespace horalis
