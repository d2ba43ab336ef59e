#include "export/export_format.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/numbers.h"
#include "export/account_json.h"
#include "export/check_json.h"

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

std::string JsonDay(const ExportDay& day) {
  const auto number = [&day](double value) {
    return day.foreignPassword ? std::string("null") : Number(value, kHourDecimals);
  };
  std::string remarks;
  for (const std::string& remark : day.remarks)
    remarks += (remarks.empty() ? "" : ", ") + JsonString(remark);
  return "{\"date\": " + JsonString(day.date) + ", \"arrival\": " + JsonString(day.arrival) +
         ", \"leave\": " + JsonString(day.leave) + ", \"status\": " + JsonString(day.status) +
         ", \"statusText\": " + JsonString(day.statusText) +
         ", \"foreignPassword\": " + (day.foreignPassword ? "true" : "false") +
         ", \"hours\": " + number(day.hours) + ", \"overtime\": " + number(day.overtime) +
         ", \"note\": " + JsonString(day.note) + ", \"remarks\": [" + remarks + "]}";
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

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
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
  if (!data.unreadableMonths.empty()) {
    std::string names;
    for (const std::string& name : data.unreadableMonths)
      names += (names.empty() ? "" : ", ") + name;
    out += kCsvLineEnd;
    AppendCsvRow(out, {"# Nicht lesbar, in den Summen nicht enthalten: " + names});
  }
  return out;
}

std::string FormatJson(const ExportData& data) {
  std::string out = "{\n  \"period\": " + JsonString(data.period) + ",\n  \"days\": [";
  for (std::size_t i = 0; i < data.days.size(); ++i)
    out += (i == 0 ? "\n    " : ",\n    ") + JsonDay(data.days[i]);
  out += data.days.empty() ? "],\n" : "\n  ],\n";
  const Totals& totals = data.totals;
  out += R"(  "totals": {"hours": )" + Number(totals.totalHours, kHourDecimals) +
         ", \"overtime\": " + Number(totals.totalOvertime, kHourDecimals) +
         ", \"workingDays\": " + FormatInteger(totals.workingDays) +
         ", \"vacationDays\": " + Number(totals.vacationDays, kVacationDecimals) +
         ", \"sickDays\": " + FormatInteger(totals.sickDays) +
         ", \"saturdays\": " + FormatInteger(totals.saturdays) +
         ", \"sundays\": " + FormatInteger(totals.sundays) + "}\n";
  // A year names the months it had to leave out; a month is exported whole or not at all.
  if (data.year) {
    std::string unreadable;
    for (const std::string& name : data.unreadableMonths)
      unreadable += (unreadable.empty() ? "" : ", ") + JsonString(name);
    out.insert(out.size() - 1, ",");
    out += "  \"unreadableMonths\": [" + unreadable + "]\n";
  }
  if (data.account) {
    out.insert(out.size() - 1, ",");
    out += AccountJson(*data.account);
  }
  if (data.holidays) {
    out.insert(out.size() - 1, ",");
    out += HolidaysJson(data.holidays->days);
  }
  if (data.account) {
    out.insert(out.size() - 1, ",");
    out += FindingsJson(data.account->findings);
  }
  return out + "}\n";
}

}  // namespace horalis
