// The CSV that HORALIS writes, as German spreadsheets open it: fields separated by ";",
// CR LF line ends, UTF-8 behind a byte-order mark, figures with a decimal comma (or a
// decimal point, for spreadsheets of other locales and for scripts), and stored text
// defused where a spreadsheet would take it for a formula. One place, so that whatever
// writes or reads such a file agrees on it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace horalis {

inline constexpr char kCsvSeparator = ';';
inline constexpr std::string_view kCsvLineEnd = "\r\n";
// In front of the file: a spreadsheet opened by a double-click takes a file without it for
// the locale's code page (Windows-1252 in German) and garbles every umlaut.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A CSV field: in double quotes, inner quotes doubled, when it holds ";", a quote, CR or
// LF, or begins or ends with a blank; otherwise as it is.
std::string CsvField(std::string_view text);

// A CSV field of stored text (a remark, a note, a status): as CsvField, with an apostrophe
// in front when the text begins with "=", "+", "-", "@", a tab or CR, which a spreadsheet
// would otherwise take for the start of a formula. Numbers and dates are no such text.
std::string CsvText(std::string_view text);

// One row of fields already in their CSV form, with its line end.
std::string CsvRow(const std::vector<std::string>& fields);

// What stands between the whole hours (or days) and their places in a figure. A
// spreadsheet reads a figure only with its locale's mark: one of another locale takes
// "7,750" for 7750, or for text.
enum class DecimalMark : char { kComma = ',', kPoint = '.' };

// A figure rounded to `decimals` places with `mark`: "7,250", "-0.800", "1,5".
std::string DecimalFigure(double value, int decimals, DecimalMark mark);

}  // namespace horalis
