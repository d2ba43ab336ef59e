// The export's JSON, UTF-8, for scripts: one object whose keys come in a fixed order,
//   "format" (2; raised by a change that breaks a reader of the keys before it),
//   "period", "from", "to", "parameters", "days",
//   where days lie in slots beyond their month's end "impossibleDays", "totals",
//   for a year "months" and "unreadableMonths",
//   with the working-time account "account", with a state set "holidays",
//   with the account "findings" and "notChecked".
// Dates are ISO (1995-03-06), numbers have a decimal point, and what a day does not show
// (its times where the month list lists none, everything of a day under another password)
// is null. Texts typed by the user (remarks, booking texts) are kept as stored, "" when
// empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/export_data.h"

namespace horalis {

// The version of the JSON's keys, the first key of the object.
inline constexpr int kJsonFormat = 2;

// A JSON string literal with its quotes; quotes, backslashes and control characters
// escaped. The text must be UTF-8.
std::string JsonString(std::string_view text);

// A JSON string, or null for an empty text.
std::string JsonStringOrNull(std::string_view text);

// A list of elements one a line, below a key indented by `indent` blanks, or "[]".
std::string JsonLines(const std::vector<std::string>& elements, int indent);

// A list of strings on one line: ["1995.05", "1995.07"].
std::string JsonStringList(const std::vector<std::string>& texts);

// "1995-03": a month as the JSON names it.
std::string IsoMonthText(int year, int month);

std::string FormatJson(const ExportData& data);

}  // namespace horalis
