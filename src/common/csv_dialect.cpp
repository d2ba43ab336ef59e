/*
 * Builds the fields and rows of a semicolon-separated CSV text.
 */
#include "common/csv_dialect.h"

#include <algorithm>

#include "common/numbers.h"

namespace horalis {

std::string CsvField(std::string_view text) {
  const bool quoted = text.find_first_of(";\"\r\n") != std::string_view::npos ||
                      (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quoted) return std::string(text);
  std::string field = "\"";
  for (const char c : text) {
    // Quotes are doubled inside a quoted field: a"b becomes "a""b".
    if (c == '"') field += '"';
    field += c;
  }
  return field + "\"";
}

// A leading apostrophe keeps a spreadsheet from calculating text such as =1+2 as a formula.
std::string CsvText(std::string_view text) {
  const bool formula =
      !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
  if (!formula) return CsvField(text);
  return CsvField("'" + std::string(text));
}

// Joins the fields as they are; they must already have been through CsvField or CsvText where they
// need quoting.
std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) row += kCsvSeparator;
    row += fields[i];
  }
  row += kCsvLineEnd;
  return row;
}

std::string DecimalFigure(double value, int decimals, DecimalMark mark) {
  std::string text = FormatFixed(value, 0, decimals);
  std::replace(text.begin(), text.end(), '.', static_cast<char>(mark));
  return text;
}

}  // namespace horalis
