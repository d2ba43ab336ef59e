#include "import/csv_records.h"

namespace horalis {

std::vector<CsvRecord> CsvRecords(std::string_view text, char separator) {
  std::vector<CsvRecord> records;
  int line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    CsvRecord record;
    record.line = line;
    std::string field;
    bool inQuotes = false;
    bool ended = false;
    while (i < text.size() && !ended) {
      const char c = text[i++];
      if (inQuotes) {
        if (c == '"' && i < text.size() && text[i] == '"') {
          field += '"';
          ++i;
        } else if (c == '"') {
          inQuotes = false;
        } else {
          if (c == '\n') ++line;
          field += c;
        }
      } else if (c == '"') {
        inQuotes = true;
      } else if (c == separator) {
        record.fields.push_back(std::move(field));
        field.clear();
      } else if (c == '\n') {
        ++line;
        ended = true;
      } else if (c == '\r' && (i == text.size() || text[i] == '\n')) {
        // The CR of a CR LF line end.
      } else {
        field += c;
      }
    }
    record.unclosedQuote = inQuotes;
    record.fields.push_back(std::move(field));
    records.push_back(std::move(record));
  }
  return records;
}

char CsvSeparatorOf(std::string_view headerLine) {
  bool inQuotes = false;
  for (const char c : headerLine) {
    if (c == '"') inQuotes = !inQuotes;
    if (c == ';' && !inQuotes) return ';';
  }
  return ',';
}

}  // namespace horalis
