// The public holidays and the findings of the working-time check as keys of the export's
// JSON: {"date": "2026-04-03", "name": "Karfreitag"} and {"date": "1995-03-06", "rule":
// "§4", "text": "..."}, one a line, dates in ISO form; and what the check could not look
// at: {"code": "pausen", "text": "..."}.
#pragma once

#include <string>
#include <vector>

#include "account/check_limits.h"
#include "account/holidays.h"
#include "account/working_time_check.h"

namespace horalis {

// The members `  "holidays": [...]`, `  "findings": [...]` and `  "notChecked": [...]`,
// indented as keys of the export's object, without a line end after them.
std::string HolidaysJson(const std::vector<Holiday>& holidays);
std::string FindingsJson(const std::vector<Finding>& findings);
std::string NotCheckedJson(const std::vector<NotCheckedPart>& parts);

}  // namespace horalis
