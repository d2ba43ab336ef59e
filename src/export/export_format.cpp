#include "export/export_format.h"

#include <vector>

#include "common/csv_dialect.h"
#include "common/numbers.h"

namespace horalis {
namespace {

// A row of our own labels and numbers.
void AppendCsvRow(std::string& out, const std::vector<std::string>& fields) {
  std::vector<std::string> formed;
  formed.reserve(fields.size());
  for (const std::string& field : fields)
    formed.push_back(CsvField(field));
  out += CsvRow(formed);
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
      shown ? DecimalFigure(day.hours, kHourDecimals, mark) : "",
      shown ? DecimalFigure(day.overtime, kHourDecimals, mark) : "",
      CsvText(day.note),
  };
  for (const std::string& remark : day.remarks)
    fields.push_back(CsvText(remark));
  fields.emplace_back(day.foreignPassword ? "ja" : "");
  return fields;
}

}  // namespace

std::string DecimalComma(double value, int decimals) {
  return DecimalFigure(value, decimals, DecimalMark::kComma);
}

std::string FormatCsv(const ExportData& data, DecimalMark mark) {
  std::string out;
  AppendCsvRow(out, {"Datum", "Kommt", "Geht", "Status", "Statustext", "Stunden", "Überstunden",
                     "Hinweis", "Bemerkung 1", "Bemerkung 2", "Bemerkung 3", "Bemerkung 4",
                     "Bemerkung 5", "Fremdes Passwort"});
  for (const ExportDay& day : data.days)
    out += CsvRow(CsvDayFields(day, mark));
  const Totals& totals = data.totals;
  out += kCsvLineEnd;
  AppendCsvRow(out, {"Zeitraum", data.period});
  AppendCsvRow(out, {"Gesamtstundenzahl", DecimalFigure(totals.totalHours, kHourDecimals, mark)});
  AppendCsvRow(out, {"Überstunden", DecimalFigure(totals.totalOvertime, kHourDecimals, mark)});
  AppendCsvRow(out, {"Arbeitstage", FormatInteger(totals.workingDays)});
  AppendCsvRow(out, {"Urlaubstage", DecimalFigure(totals.vacationDays, kVacationDecimals, mark)});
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
