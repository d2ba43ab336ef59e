// ReadCsvImport: HORALIS's own CSV export read back, or a plain table with a header naming
// its columns. What is imported of an export: every day row with its date, times, status
// and remark lines, times empty where the row has none (a vacation day, say); the note, the
// status text and the figures are the evaluation's and not read; a row under another
// password holds nothing to import and is named; the totals after the first empty row end
// the days.
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/calendar_date.h"
#include "common/csv_dialect.h"
#include "core/day_record.h"
#include "import/csv_records.h"
#include "import/import_formats.h"

namespace horalis {
namespace {

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

// Where each column stands; -1 where the header has none.
struct Columns {
  int date = -1;
  int arrival = -1;
  int leave = -1;
  int status = -1;
  int remark = -1;
  std::array<int, kRemarkLines> remarkLines{-1, -1, -1, -1, -1};
  int foreignPassword = -1;
  // The export's header: it names the remark lines one by one.
  bool ownExport() const { return remarkLines[0] >= 0; }
};

Columns ColumnsOf(const std::vector<std::string>& header) {
  Columns columns;
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string name = Lowered(Trimmed(header[i]));
    const int at = static_cast<int>(i);
    if (name == "datum") columns.date = at;
    if (name == "kommt") columns.arrival = at;
    if (name == "geht") columns.leave = at;
    if (name == "status") columns.status = at;
    if (name == "bemerkung") columns.remark = at;
    if (name == "fremdes passwort") columns.foreignPassword = at;
    for (std::size_t line = 0; line < kRemarkLines; ++line) {
      if (name == "bemerkung " + std::to_string(line + 1)) columns.remarkLines[line] = at;
    }
  }
  return columns;
}

std::string FieldAt(const CsvRecord& record, int column) {
  if (column < 0 || static_cast<std::size_t>(column) >= record.fields.size()) return {};
  return record.fields[static_cast<std::size_t>(column)];
}

// Stored text as the export defused it: the apostrophe in front of "=", "+", "-", "@", a
// tab or CR taken off again.
std::string Undefused(std::string text) {
  if (text.size() >= 2 && text[0] == '\'' &&
      std::string_view("=+-@\t\r").find(text[1]) != std::string_view::npos)
    text.erase(0, 1);
  return text;
}

std::size_t Characters(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
  }));
}

// The export's remark lines as one remark that splits over the five lines as they stood:
// every line but the last filled with blanks to a full line, so that each ends where it
// ended. An empty line before another is not kept: the lines behind it move up.
std::string JoinedRemarkLines(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    if (!line.empty()) kept.push_back(line);
  }
  std::string remark;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    remark += kept[i];
    if (i + 1 == kept.size()) break;
    remark.append(kRemarkLength - std::min(kRemarkLength, Characters(kept[i])), ' ');
    remark += ' ';
  }
  return remark;
}

bool LooksLikeGermanDate(std::string_view text) {
  return text.size() == 10 && text[2] == '.' && text[5] == '.';
}

bool LooksLikeIsoDate(std::string_view text) {
  return text.size() == 10 && text[4] == '-' && text[7] == '-';
}

// A time as the table gives it: "HH:MM" (the save checks the hour and minute), or nothing.
bool ReadsAsTime(std::string_view text) {
  if (text.empty()) return true;
  auto digit = [&](std::size_t at) { return text[at] >= '0' && text[at] <= '9'; };
  return text.size() == 5 && text[2] == ':' && digit(0) && digit(1) && digit(3) && digit(4);
}

std::string LineName(int line) {
  return "Zeile " + std::to_string(line);
}

bool AllEmpty(const CsvRecord& record) {
  return std::all_of(record.fields.begin(), record.fields.end(),
                     [](const std::string& field) { return Trimmed(field).empty(); });
}

// One row as a day, or why it does not read.
std::optional<std::string> ReadRow(const CsvRecord& record, const Columns& columns,
                                   ImportDay& day) {
  if (record.unclosedQuote) return "ein Anführungszeichen wird nicht geschlossen";
  const bool own = columns.ownExport();
  auto text = [&](int column) {
    std::string field = Trimmed(FieldAt(record, column));
    return own ? Undefused(field) : field;
  };
  if (Lowered(Trimmed(FieldAt(record, columns.foreignPassword))) == "ja")
    return "unter einem anderen Passwort gespeichert: der Export zeigt keine Werte";
  const std::string date = text(columns.date);
  std::optional<CalendarDate> read = ParseGermanDate(date);
  if (!read) read = ParseIsoDate(date);
  if (!read) {
    if (LooksLikeGermanDate(date) || LooksLikeIsoDate(date))
      return "das Datum " + date + " gibt es nicht";
    return "kein Datum TT.MM.JJJJ oder JJJJ-MM-TT: \"" + date + "\"";
  }
  day.date = *read;
  day.arrival = text(columns.arrival);
  day.leave = text(columns.leave);
  for (const std::string* time : {&day.arrival, &day.leave}) {
    if (!ReadsAsTime(*time)) return "keine Uhrzeit HH:MM: \"" + *time + "\"";
  }
  const std::string status = text(columns.status);
  if (!status.empty()) day.status = status;
  if (own) {
    std::vector<std::string> lines;
    for (const int column : columns.remarkLines)
      lines.push_back(text(column));
    day.remark = JoinedRemarkLines(lines);
  } else {
    day.remark = text(columns.remark);
  }
  day.source = LineName(record.line);
  return std::nullopt;
}

}  // namespace

ImportInput ReadCsvImport(std::string_view text) {
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  ImportInput input;
  const std::vector<CsvRecord> records =
      CsvRecords(text, CsvSeparatorOf(text.substr(0, text.find('\n'))));
  if (records.empty()) {
    input.notRead.emplace_back("Zeile 1: keine Kopfzeile Datum;Kommt;Geht");
    return input;
  }
  const Columns columns = ColumnsOf(records.front().fields);
  for (const auto& [column, name] :
       {std::pair{columns.date, "Datum"}, std::pair{columns.arrival, "Kommt"},
        std::pair{columns.leave, "Geht"}}) {
    if (column < 0) input.notRead.push_back("Zeile 1: die Spalte " + std::string(name) + " fehlt");
  }
  if (!input.notRead.empty()) return input;
  for (std::size_t i = 1; i < records.size(); ++i) {
    const CsvRecord& record = records[i];
    if (AllEmpty(record)) {
      // The export's totals follow its first empty row.
      if (columns.ownExport()) break;
      continue;
    }
    if (Trimmed(FieldAt(record, 0)).starts_with('#')) continue;
    ImportDay day;
    if (const std::optional<std::string> why = ReadRow(record, columns, day)) {
      input.notRead.push_back(LineName(record.line) + ": " + *why);
      continue;
    }
    input.days.push_back(std::move(day));
  }
  return input;
}

}  // namespace horalis
