// The CSV of an export, UTF-8 (the JSON is in json_format.h), and the figures both write.
//
// CSV, as German spreadsheets open it: fields separated by ";", decimal comma (or a decimal
// point, for spreadsheets of other locales and for scripts), CR LF line ends, a header row
// and one row per day; then an empty row and the totals of the period as rows of a label
// and a value, the first one "Zeitraum" with the period. Days in slots beyond their month's
// end get no row: a comment line after the totals names them.
// The byte-order mark that horalis-export writes in front is no part of this text. The
// dialect itself (quoting, defusing, the decimal mark) is common/csv_dialect.h's.
#pragma once

#include <string>
#include <string_view>

#include "common/csv_dialect.h"
#include "export/export_data.h"

namespace horalis {

// Hours and overtime with three places, as the month list shows them; vacation days with one.
inline constexpr int kHourDecimals = 3;
inline constexpr int kVacationDecimals = 1;

// A figure with a decimal comma, as German readers write it: "7,250", "-0,800", "1,5".
std::string DecimalComma(double value, int decimals);

std::string FormatCsv(const ExportData& data, DecimalMark mark = DecimalMark::kComma);

}  // namespace horalis
