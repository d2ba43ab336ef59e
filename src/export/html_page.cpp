#include "export/html_page.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/numbers.h"
#include "core/day_status.h"
#include "export/export_format.h"
#include "export/page_charts.h"
#include "export/svg_writer.h"

namespace horalis {
namespace {

// The colours of the kinds of day, in the order of CalendarKind; each kind also carries a
// text mark, so that a print without colour still tells them apart.
constexpr std::array<std::string_view, kCalendarKinds> kKindColours = {
    "#9cc3e6", "#7cc77c", "#cdebc6", "#f2a0a0", "#c7b1e8", "#ffd27f",
    "#f3a15a", "#7fd3cc", "#d9d9d9", "#fff1a0", "#ffffff", "#505050",
};

constexpr std::string_view kStyle =
    "@page{size:A4;margin:12mm}"
    "body{font-family:sans-serif;color:#111;background:#fff;margin:0 auto;max-width:1100px;"
    "padding:12px 16px;-webkit-print-color-adjust:exact;print-color-adjust:exact}"
    "h1{font-size:1.5em;margin:0 0 .4em}"
    "h2{font-size:1.15em;border-bottom:1px solid #888;margin:1.4em 0 .5em}"
    "svg{display:block;width:100%;height:auto}"
    "svg text{font-size:10px;fill:#111}"
    "svg .head{font-weight:bold}"
    ".calendar rect{stroke:#888;stroke-width:.6}"
    ".calendar .weekend rect{fill:#eeeeee}"
    ".calendar .k-foreign text{fill:#fff}"
    ".grid{stroke:#ddd;stroke-width:1}"
    ".axis{stroke:#111;stroke-width:1.2}"
    ".zero{stroke:#111;stroke-width:1.5;stroke-dasharray:6 3}"
    ".zero-label,.axis-title{font-style:italic}"
    ".balance .line{fill:none;stroke:#1f5fa8;stroke-width:2}"
    ".end-label{font-weight:bold}"
    ".bars .target{fill:#fff;stroke:#111;stroke-width:1;stroke-dasharray:3 2}"
    ".bars .hours,.daybar .hours{fill:#1f5fa8}"
    ".daybar{width:100px;height:12px;display:inline-block}"
    ".daybar .track{fill:#f2f2f2}"
    ".daybar .target{stroke:#c00;stroke-width:2}"
    "table{border-collapse:collapse;font-size:.9em;margin:.3em 0}"
    "th,td{border:1px solid #bbb;padding:2px 6px;text-align:left;vertical-align:top}"
    "th{background:#eee}"
    "td.n{text-align:right;white-space:nowrap}"
    "td.r{white-space:pre-wrap}"
    ".legend{list-style:none;padding:0;margin:.6em 0;columns:2;font-size:.9em}"
    ".legend li{margin:2px 0;break-inside:avoid}"
    ".legend small{color:#444}"
    ".sw{display:inline-block;min-width:2.2em;text-align:center;border:1px solid #888;"
    "margin-right:.5em;font-weight:bold}"
    ".sw.k-foreign{color:#fff}"
    ".key{font-size:.9em}"
    "@media print{body{max-width:none;padding:0;font-size:9pt}"
    "section+section{break-before:page}h2{break-after:avoid}tr{break-inside:avoid}}";

std::string Hours(double value) {
  return DecimalComma(value, kHourDecimals);
}

std::string Days(double value) {
  return DecimalComma(value, kVacationDecimals);
}

// The colour rules of the kinds, for the calendar's cells and the legend's swatches.
std::string KindStyle() {
  std::string style;
  for (std::size_t i = 0; i < kCalendarKinds; ++i) {
    const KindLook& look = LookOf(static_cast<CalendarKind>(i));
    style += ".calendar ." + std::string(look.cssClass) +
             " rect{fill:" + std::string(kKindColours[i]) + "}.sw." + std::string(look.cssClass) +
             "{background:" + std::string(kKindColours[i]) + "}";
  }
  return style;
}

std::string Cell(std::string_view text, std::string_view cssClass = {}) {
  std::string cell = "<td";
  if (!cssClass.empty()) cell += " class=\"" + std::string(cssClass) + "\"";
  return cell + ">" + Escaped(text) + "</td>";
}

std::string HeaderRow(const std::vector<std::string_view>& labels) {
  std::string row = "<tr>";
  for (const std::string_view label : labels)
    row += "<th>" + Escaped(label) + "</th>";
  return row + "</tr>";
}

// A table of labels and values, one pair a row.
std::string PairTable(const std::vector<std::pair<std::string, std::string>>& rows) {
  std::string table = "<table>";
  for (const auto& [label, value] : rows)
    table += "<tr><th>" + Escaped(label) + "</th>" + Cell(value, "n") + "</tr>";
  return table + "</table>\n";
}

std::string Section(std::string_view id, std::string_view heading, const std::string& body) {
  return "<section id=\"" + std::string(id) + "\"><h2>" + Escaped(heading) + "</h2>\n" + body +
         "</section>\n";
}

// The codes of a kind with their legend texts: "0 Normaler Tag, 4 Ohne Pause, ...".
std::string CodesOf(CalendarKind kind, const PageData& page) {
  std::string codes;
  for (std::size_t i = 0; i < kDayStatuses.size(); ++i) {
    if (KindOfStatus(kDayStatuses[i]) != kind) continue;
    if (!codes.empty()) codes += ", ";
    codes += std::string(1, kDayStatuses[i].code) + " " + page.statusTexts[i];
  }
  return codes;
}

std::string Legend(const PageData& page) {
  std::string legend = "<ul class=\"legend\">";
  for (std::size_t i = 0; i < kCalendarKinds; ++i) {
    const CalendarKind kind = static_cast<CalendarKind>(i);
    const KindLook& look = LookOf(kind);
    legend += "<li><span class=\"sw " + std::string(look.cssClass) + "\">" +
              (look.mark.empty() ? "&#160;" : Escaped(look.mark)) + "</span>" + Escaped(look.name);
    const std::string codes = CodesOf(kind, page);
    if (!codes.empty()) legend += " <small>(" + Escaped(codes) + ")</small>";
    legend += "</li>";
  }
  return legend + "</ul>\n";
}

// The months of a year left out because their file could not be read; nothing when none.
std::string UnreadableNote(const ExportData& data) {
  if (data.unreadableMonths.empty()) return {};
  std::string names;
  for (const std::string& name : data.unreadableMonths)
    names += (names.empty() ? "" : ", ") + Escaped(name);
  return "<p class=\"key\">Nicht lesbar, in Kalender und Summen nicht enthalten: " + names +
         "</p>\n";
}

std::string TotalsTable(const ExportData& data) {
  const Totals& totals = data.totals;
  return PairTable({
      {"Zeitraum", data.period},
      {"Gesamtstundenzahl", Hours(totals.totalHours)},
      {"\u00DCberstunden", Hours(totals.totalOvertime)},
      {"Arbeitstage", FormatInteger(totals.workingDays)},
      {"Urlaubstage", Days(totals.vacationDays)},
      {"Krankheitstage", FormatInteger(totals.sickDays)},
      {"Samstage", FormatInteger(totals.saturdays)},
      {"Sonntage", FormatInteger(totals.sundays)},
  });
}

std::string MonthTable(const PageData& page) {
  std::string table =
      "<table>" + HeaderRow({"Monat", "Stunden", "Soll", "Arbeitstage", "Differenz"});
  for (int month = 1; month <= 12; ++month) {
    const MonthBar& bar = page.months[static_cast<std::size_t>(month - 1)];
    table += "<tr>" + Cell(MonthName(month));
    if (bar.hasFile) {
      table += Cell(Hours(bar.hours), "n") + Cell(Hours(bar.target), "n") +
               Cell(FormatInteger(bar.workingDays), "n") + Cell(Hours(bar.hours - bar.target), "n");
    } else {
      table += "<td colspan=\"4\">keine Monatsdatei</td>";
    }
    table += "</tr>";
  }
  return table + "</table>\n";
}

std::string VacationTable(const PageData& page) {
  const VacationFigures& v = page.vacation;
  const std::string year = FormatInteger(page.year);
  const auto days = [](double value) { return Days(value) + " Tage"; };
  return PairTable({
             {"vorhandener alter Urlaub", days(v.carriedOver)},
             {"vorhandener neuer Urlaub", days(v.entitlement)},
             {"Urlaub zusammen", days(v.carriedOver + v.entitlement)},
             {"Urlaub " + year, days(v.taken)},
             {"verbleibender alter Urlaub", days(v.carriedOverLeft)},
             {"verbleibender neuer Urlaub", days(v.entitlementLeft)},
             {"verbleibender Urlaub zusammen", days(v.carriedOverLeft + v.entitlementLeft)},
         }) +
         "<p class=\"key\">Der alte Urlaub wird zuerst verbraucht. Gez\u00E4hlt sind die Tage "
         "unter dem aktuellen Passwort, ein halber Tag als 0,5.</p>\n" +
         PairTable({
             {"Krankheitstage", FormatInteger(page.data.totals.sickDays)},
             {"Samstage", FormatInteger(page.data.totals.saturdays)},
             {"Sonntage", FormatInteger(page.data.totals.sundays)},
         });
}

std::string Document(const std::string& heading, const std::string& body) {
  return "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<title>" +
         Escaped(heading) + "</title>\n<style>" + std::string(kStyle) + KindStyle() +
         "</style>\n</head>\n<body>\n<h1>" + Escaped(heading) + "</h1>\n" + body +
         "</body>\n</html>\n";
}

std::string YearPage(const PageData& page) {
  const std::string year = FormatInteger(page.year);
  std::string body;
  body += Section("kalender", "Kalender " + year, CalendarPicture(page) + "\n" + Legend(page));
  body +=
      Section("ueberstunden", "\u00DCberstunden " + year,
              BalancePicture(page) +
                  "\n<p class=\"key\">Die Summe der \u00DCberstunden der Tage unter dem "
                  "aktuellen Passwort, Tag f\u00FCr Tag; die gestrichelte Linie ist null.</p>\n");
  body += Section("monate", "Stunden je Monat " + year,
                  MonthBarsPicture(page) +
                      "\n<p class=\"key\">Gef\u00FCllt: Gesamtstundenzahl des Monats; "
                      "gestrichelt: Soll, die Arbeitstage mal " +
                      Hours(page.dailyTarget) + " Stunden pro Tag.</p>\n" + MonthTable(page));
  body += Section("urlaub", "Urlaub " + year, VacationTable(page));
  body += Section("summen", "Summen " + year, TotalsTable(page.data) + UnreadableNote(page.data));
  return Document("Stunden\u00FCbersicht (Jahr) " + year, body);
}

std::string DayTable(const PageData& page) {
  double scale = page.dailyTarget;
  for (const ExportDay& day : page.data.days)
    scale = std::max(scale, day.hours);
  std::string table =
      "<table>" + HeaderRow({"Datum", "Kommt", "Geht", "Status", "Statustext", "Stunden", "",
                             "\u00DCberstunden", "Hinweis", "Bemerkung"});
  for (const ExportDay& day : page.data.days) {
    table += "<tr>" + Cell(day.date) + Cell(day.arrival) + Cell(day.leave) + Cell(day.status) +
             Cell(day.statusText);
    if (day.foreignPassword) {
      table += "<td></td><td></td><td></td>";
    } else {
      table += Cell(Hours(day.hours), "n") + "<td>" + DayBar(day.hours, page.dailyTarget, scale) +
               "</td>" + Cell(Hours(day.overtime), "n");
    }
    std::string remarks;
    for (const std::string& remark : day.remarks) {
      if (remark.empty()) continue;
      if (!remarks.empty()) remarks += '\n';
      remarks += remark;
    }
    table += Cell(day.note) + Cell(remarks, "r") + "</tr>\n";
  }
  return table + "</table>\n<p class=\"key\">Balken: die Stunden des Tages; rote Marke: " +
         Hours(page.dailyTarget) + " Stunden pro Tag.</p>\n";
}

std::string MonthPage(const PageData& page) {
  const std::string name = std::string(MonthName(page.month)) + " " + FormatInteger(page.year);
  std::string body;
  body += Section("tage", "Tage " + name, DayTable(page));
  body += Section("summen", "Summen " + name, TotalsTable(page.data));
  return Document("Stunden\u00FCbersicht (Monat) " + name, body);
}

}  // namespace

std::string FormatHtml(const PageData& page) {
  return page.month == 0 ? YearPage(page) : MonthPage(page);
}

}  // namespace horalis
