// The status as one JSON object (UTF-8), for status bars and scripts, its keys as
// docs/horalis-status.schema.json describes them, in a fixed order:
//   "format", "date", "state", "status", "arrival", "leave", "worked", "targetReachedAt",
//   "openArrival", "account", "balance", "balancedAt".
// Dates are ISO, times HH:MM, hours numbers with a decimal point; what is not known is null.
#pragma once

#include <string>

#include "stamp/status_facts.h"

namespace horalis {

// The version of the keys; a change that breaks a reader raises it.
inline constexpr int kStatusJsonFormat = 1;

std::string StatusJson(const StatusFacts& facts);

}  // namespace horalis
