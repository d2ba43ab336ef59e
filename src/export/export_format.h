// The CSV of an export, UTF-8 (the JSON is in json_format.h), and the figures both write.
//
// CSV, as German spreadsheets open it: fields separated by ";", decimal comma (or a decimal
// point, for spreadsheets of other locales and for scripts), CR LF line ends, a header row
// and one row per day; then an empty row and the totals of the period as rows of a label
// and a value, the first one "Zeitraum" with the period. Days in slots beyond their month's
// end get no row: a comment line after the totals names them.
// The byte-order mark that horalis-export writes in front is no part of this text.
#pragma once

#include <string>
#include <string_view>

#include "export/export_data.h"

namespace horalis {

// A CSV field: in double quotes, inner quotes doubled, when it holds ";", a quote, CR or
// LF, or begins or ends with a blank; otherwise as it is.
std::string CsvField(std::string_view text);

// A CSV field of stored text (a remark, a note, a status): as CsvField, with an apostrophe
// in front when the text begins with "=", "+", "-", "@", a tab or CR, which a spreadsheet
// would otherwise take for the start of a formula. Numbers and dates are no such text.
std::string CsvText(std::string_view text);

// Hours and overtime with three places, as the month list shows them; vacation days with one.
inline constexpr int kHourDecimals = 3;
inline constexpr int kVacationDecimals = 1;

// A figure with a decimal comma, as German readers write it: "7,250", "-0,800", "1,5".
std::string DecimalComma(double value, int decimals);

// What stands between the whole hours (or days) and their places in the CSV's figures.
// A spreadsheet reads a figure only with its locale's mark: one of another locale takes
// "7,750" for 7750, or for text.
enum class DecimalMark : char { kComma = ',', kPoint = '.' };

std::string FormatCsv(const ExportData& data, DecimalMark mark = DecimalMark::kComma);

}  // namespace horalis
