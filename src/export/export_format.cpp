#include "export/export_format.h"

#include <algorithm>
#include <vector>

#include "common/numbers.h"

namespace horalis {
namespace {

constexpr std::string_view kCsvLineEnd = "\r\n";

std::string Number(double value, int decimals) {
  return FormatFixed(value, 0, decimals);
}

std::string CsvNumber(double value, int decimals, DecimalMark mark) {
  return mark == DecimalMark::kComma ? DecimalComma(value, decimals) : Number(value, decimals);
}

// A row of fields already in their CSV form.
void AppendCsvFields(std::string& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ';';
    out += fields[i];
  }
  out += kCsvLineEnd;
}

// A row of our own labels and numbers.
void AppendCsvRow(std::string& out, const std::vector<std::string>& fields) {
  std::vector<std::string> formed;
  formed.reserve(fields.size());
  for (const std::string& field : fields)
    formed.push_back(CsvField(field));
  AppendCsvFields(out, formed);
}

std::vector<std::string> CsvDayFields(const ExportDay& day, DecimalMark mark) {
  const bool shown = !day.foreignPassword;
  // The times are stored text too: a damaged file could hold anything there.
  std::vector<std::string> fields = {
      CsvField(day.date),
      CsvText(day.arrival),
      CsvText(day.leave),
      CsvText(day.status),
      CsvText(day.statusText),
      shown ? CsvNumber(day.hours, kHourDecimals, mark) : "",
      shown ? CsvNumber(day.overtime, kHourDecimals, mark) : "",
      CsvText(day.note),
  };
  for (const std::string& remark : day.remarks)
    fields.push_back(CsvText(remark));
  fields.emplace_back(day.foreignPassword ? "ja" : "");
  return fields;
}

}  // namespace

std::string DecimalComma(double value, int decimals) {
  std::string text = Number(value, decimals);
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

std::string CsvField(std::string_view text) {
  const bool quoted = text.find_first_of(";\"\r\n") != std::string_view::npos ||
                      (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quoted) return std::string(text);
  std::string field = "\"";
  for (const char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + "\"";
}

std::string CsvText(std::string_view text) {
  const bool formula =
      !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
  if (!formula) return CsvField(text);
  return CsvField("'" + std::string(text));
}

std::string FormatCsv(const ExportData& data, DecimalMark mark) {
  std::string out;
  AppendCsvRow(out, {"Datum", "Kommt", "Geht", "Status", "Statustext", "Stunden", "Überstunden",
                     "Hinweis", "Bemerkung 1", "Bemerkung 2", "Bemerkung 3", "Bemerkung 4",
                     "Bemerkung 5", "Fremdes Passwort"});
  for (const ExportDay& day : data.days)
    AppendCsvFields(out, CsvDayFields(day, mark));
  const Totals& totals = data.totals;
  out += kCsvLineEnd;
  AppendCsvRow(out, {"Zeitraum", data.period});
  AppendCsvRow(out, {"Gesamtstundenzahl", CsvNumber(totals.totalHours, kHourDecimals, mark)});
  AppendCsvRow(out, {"Überstunden", CsvNumber(totals.totalOvertime, kHourDecimals, mark)});
  AppendCsvRow(out, {"Arbeitstage", FormatInteger(totals.workingDays)});
  AppendCsvRow(out, {"Urlaubstage", CsvNumber(totals.vacationDays, kVacationDecimals, mark)});
  AppendCsvRow(out, {"Krankheitstage", FormatInteger(totals.sickDays)});
  AppendCsvRow(out, {"Samstage", FormatInteger(totals.saturdays)});
  AppendCsvRow(out, {"Sonntage", FormatInteger(totals.sundays)});
  if (!data.impossibleDays.empty()) {
    std::string names;
    for (const ImpossibleDay& day : data.impossibleDays)
      names += (names.empty() ? "" : ", ") + ImpossibleDayName(day.monthFile, day.day);
    out += kCsvLineEnd;
    AppendCsvRow(out, {"# Nicht im Kalender, in den Summen enthalten: " + names});
  }
  if (!data.unreadableMonths.empty()) {
    std::string names;
    for (const std::string& name : data.unreadableMonths)
      names += (names.empty() ? "" : ", ") + name;
    out += kCsvLineEnd;
    AppendCsvRow(out, {"# Nicht lesbar, in den Summen nicht enthalten: " + names});
  }
  return out;
}

}  // namespace horalis
