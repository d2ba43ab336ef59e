// A CSV text cut into its records: fields split at the separator, double quotes taken off
// (a quoted field may hold the separator, doubled quotes and line ends), CR LF or LF line
// ends, each record with the line it begins on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace horalis {

struct CsvRecord {
  int line = 0;  // 1 for the first line of the text
  std::vector<std::string> fields;
  bool unclosedQuote = false;  // a quote opened and never closed: the rest of the text
};

std::vector<CsvRecord> CsvRecords(std::string_view text, char separator);

// The separator a header line uses: ";" when it holds one outside quotes, otherwise ",".
char CsvSeparatorOf(std::string_view headerLine);

}  // namespace horalis
