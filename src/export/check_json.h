// The public holidays and the findings of the working-time check as keys of the export's
// JSON: {"date": "2026-04-03", "name": "Karfreitag"} and {"date": "1995-03-06", "rule":
// "§4", "text": "..."}, one a line, dates in ISO form.
#pragma once

#include <string>
#include <vector>

#include "account/holidays.h"
#include "account/working_time_check.h"

namespace horalis {

// The members `  "holidays": [...]` and `  "findings": [...]`, indented as keys of the
// export's object, without a line end after them.
std::string HolidaysJson(const std::vector<Holiday>& holidays);
std::string FindingsJson(const std::vector<Finding>& findings);

}  // namespace horalis
