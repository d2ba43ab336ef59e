#include "export/json_format.h"

#include <cstdio>
#include <vector>

#include "common/numbers.h"
#include "export/account_json.h"
#include "export/check_json.h"
#include "export/export_format.h"

namespace horalis {
namespace {

std::string Number(double value, int decimals) {
  return FormatFixed(value, 0, decimals);
}

// The parameters' hours as the evaluation reads them, in hundredths.
constexpr int kParameterHourDecimals = 2;

// Members one a line, each indented as a key of the object.
std::string Members(const std::vector<std::string>& members) {
  std::string joined;
  for (const std::string& member : members)
    joined += (joined.empty() ? "" : ",\n") + member;
  return joined + "\n";
}

std::string ParameterJson(std::string_view key, const ExportParameter& parameter, int decimals) {
  return "    \"" + std::string(key) + R"(": {"value": )" + Number(parameter.value, decimals) +
         R"(, "text": )" + JsonString(parameter.text);
}

std::string ParametersJson(const ExportParameters& parameters) {
  return "{\n" +
         Members({
             ParameterJson("hoursPerDay", parameters.hoursPerDay, kParameterHourDecimals) + "}",
             ParameterJson("lunchBreak", parameters.lunchBreak, kParameterHourDecimals) + "}",
             ParameterJson("coffeeBreak", parameters.coffeeBreak, kParameterHourDecimals) + "}",
             ParameterJson("workBegin", parameters.workBegin, 0) + "}",
             ParameterJson("calculationMethod", parameters.calculationMethod, 0) +
                 ", \"name\": " + JsonString(parameters.calculationMethodName) + "}",
         }) +
         "  }";
}

// The members of a day after the ones that say which day it is.
std::string DayFieldsJson(const ExportDay& day) {
  const auto number = [&day](double value) {
    return day.foreignPassword ? std::string("null") : Number(value, kHourDecimals);
  };
  std::string remarks;
  for (const std::string& remark : day.remarks)
    remarks += (remarks.empty() ? "" : ", ") + JsonString(remark);
  return ", \"arrival\": " + JsonStringOrNull(day.arrival) +
         ", \"leave\": " + JsonStringOrNull(day.leave) +
         ", \"status\": " + JsonStringOrNull(day.status) +
         ", \"statusText\": " + JsonStringOrNull(day.statusText) +
         ", \"foreignPassword\": " + (day.foreignPassword ? "true" : "false") +
         ", \"hours\": " + number(day.hours) + ", \"overtime\": " + number(day.overtime) +
         ", \"note\": " + JsonStringOrNull(day.note) + ", \"remarks\": [" + remarks + "]}";
}

std::string DayJson(const ExportDay& day) {
  return "{\"date\": " + JsonString(day.isoDate) + DayFieldsJson(day);
}

// A day beyond its month's end has no date: its month and its slot say which it is.
std::string ImpossibleDayJson(const ImpossibleDay& day, int year) {
  return "{\"month\": " + JsonString(IsoMonthText(year, day.month)) +
         ", \"day\": " + FormatInteger(day.day) + DayFieldsJson(day.row);
}

std::string TotalsJson(const Totals& totals) {
  return "{\"hours\": " + Number(totals.totalHours, kHourDecimals) +
         ", \"overtime\": " + Number(totals.totalOvertime, kHourDecimals) +
         ", \"workingDays\": " + FormatInteger(totals.workingDays) +
         ", \"vacationDays\": " + Number(totals.vacationDays, kVacationDecimals) +
         ", \"sickDays\": " + FormatInteger(totals.sickDays) +
         ", \"saturdays\": " + FormatInteger(totals.saturdays) +
         ", \"sundays\": " + FormatInteger(totals.sundays) + "}";
}

}  // namespace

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

std::string JsonStringOrNull(std::string_view text) {
  return text.empty() ? "null" : JsonString(text);
}

std::string JsonLines(const std::vector<std::string>& elements, int indent) {
  if (elements.empty()) return "[]";
  const std::string lineStart = ",\n" + std::string(static_cast<std::size_t>(indent) + 2, ' ');
  std::string list = "[";
  for (std::size_t i = 0; i < elements.size(); ++i)
    list += lineStart.substr(i == 0 ? 1 : 0) + elements[i];
  return list + "\n" + std::string(static_cast<std::size_t>(indent), ' ') + "]";
}

std::string JsonStringList(const std::vector<std::string>& texts) {
  std::string list;
  for (const std::string& text : texts)
    list += (list.empty() ? "" : ", ") + JsonString(text);
  return "[" + list + "]";
}

std::string IsoMonthText(int year, int month) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d", year, month);
  return text;
}

std::string FormatJson(const ExportData& data) {
  std::vector<std::string> days;
  days.reserve(data.days.size());
  for (const ExportDay& day : data.days)
    days.push_back(DayJson(day));
  std::vector<std::string> members = {
      "  \"format\": " + FormatInteger(kJsonFormat),
      "  \"period\": " + JsonString(data.period),
      "  \"from\": " + JsonString(IsoText(data.first)),
      "  \"to\": " + JsonString(IsoText(data.last)),
      "  \"parameters\": " + ParametersJson(data.parameters),
      "  \"days\": " + JsonLines(days, 2),
  };
  // Only where there are such days, so that the output of every other period stays as it
  // was.
  if (!data.impossibleDays.empty()) {
    std::vector<std::string> impossible;
    for (const ImpossibleDay& day : data.impossibleDays)
      impossible.push_back(ImpossibleDayJson(day, data.first.year));
    members.push_back("  \"impossibleDays\": " + JsonLines(impossible, 2));
  }
  members.push_back("  \"totals\": " + TotalsJson(data.totals));
  // A year gives each month it read and names the months it had to leave out; a month is
  // exported whole or not at all.
  if (data.year) {
    std::vector<std::string> months;
    for (const ExportMonth& month : data.months) {
      months.push_back("{\"month\": " + JsonString(IsoMonthText(data.first.year, month.month)) +
                       ", \"totals\": " + TotalsJson(month.totals) + "}");
    }
    members.push_back("  \"months\": " + JsonLines(months, 2));
    members.push_back("  \"unreadableMonths\": " + JsonStringList(data.unreadableMonths));
  }
  if (data.account) members.push_back(AccountJson(*data.account));
  if (data.holidays) members.push_back(HolidaysJson(data.holidays->days));
  if (data.account) {
    members.push_back(FindingsJson(data.account->findings));
    members.push_back(NotCheckedJson(data.account->notChecked));
  }
  return "{\n" + Members(members) + "}\n";
}

}  // namespace horalis
