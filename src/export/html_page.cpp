#include "export/html_page.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "account/holidays.h"
#include "account/working_time_check.h"
#include "common/numbers.h"
#include "core/day_status.h"
#include "export/export_format.h"
#include "export/markup_writer.h"
#include "export/page_charts.h"

namespace horalis {
namespace {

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
    // Above the fill of the kind "nothing saved", which would win by coming later.
    ".calendar .k-empty.weekend rect{fill:#eeeeee}"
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

// Only a page that draws the working-time account carries its rules, so that a page
// without it stays as it was.
constexpr std::string_view kAccountStyle =
    ".account .line{fill:none;stroke:#2a7d3a;stroke-width:2}"
    ".account .point{fill:#2a7d3a}";

// Only a page with public holidays carries their rules; they come after the kinds' rules,
// so that a holiday with nothing saved is filled as a holiday, also on a weekend.
constexpr std::string_view kHolidayStyle =
    ".calendar .public-holiday rect{stroke:#5b2a99;stroke-width:2}"
    ".calendar .k-empty.public-holiday rect{fill:#e3d5f5}"
    ".sw.public-holiday{background:#e3d5f5;border:2px solid #5b2a99}";

std::string Days(double value) {
  return DecimalComma(value, kVacationDecimals);
}

// The colour rules of the kinds, for the calendar's cells and the legend's swatches.
std::string KindStyle() {
  std::string style;
  for (std::size_t i = 0; i < kCalendarKinds; ++i) {
    const KindLook& look = LookOf(static_cast<CalendarKind>(i));
    style += ".calendar ." + std::string(look.cssClass) + " rect{fill:" + std::string(look.colour) +
             "}.sw." + std::string(look.cssClass) + "{background:" + std::string(look.colour) + "}";
  }
  return style;
}

void HeaderRow(MarkupWriter& html, const std::vector<std::string_view>& labels) {
  html.Open("tr");
  for (const std::string_view label : labels)
    html.Element("th", label);
  html.Close();
}

// A table of labels and values, one pair a row.
void PairTable(MarkupWriter& html, const std::vector<std::pair<std::string, std::string>>& rows) {
  html.Open("table");
  for (const auto& [label, value] : rows)
    html.Open("tr").Element("th", label).Element("td", value, "n").Close();
  html.Close().NewLine();
}

// A line of explanation under a part of the page.
void Key(MarkupWriter& html, std::string_view text) {
  html.Element("p", text, "key").NewLine();
}

// A part of the page under its heading; closed by CloseSection.
void OpenSection(MarkupWriter& html, std::string_view id, std::string_view heading) {
  html.Open("section").Attribute("id", id).Element("h2", heading).NewLine();
}

void CloseSection(MarkupWriter& html) {
  html.Close().NewLine();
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

void Legend(MarkupWriter& html, const PageData& page) {
  html.Open("ul").Class("legend");
  for (std::size_t i = 0; i < kCalendarKinds; ++i) {
    const auto kind = static_cast<CalendarKind>(i);
    const KindLook& look = LookOf(kind);
    html.Open("li").Open("span").Class("sw " + std::string(look.cssClass));
    // The swatch of a kind without a mark keeps its height with a no-break space.
    if (look.mark.empty()) {
      html.Markup("&#160;");
    } else {
      html.Text(look.mark);
    }
    html.Close().Text(look.name);
    const std::string codes = CodesOf(kind, page);
    if (!codes.empty()) html.Text(" ").Element("small", "(" + codes + ")");
    html.Close();
  }
  if (const std::optional<PeriodHolidays>& holidays = page.data.holidays) {
    const KindLook& look = PublicHolidayLook();
    html.Open("li").Open("span").Class("sw " + std::string(look.cssClass)).Markup("&#160;");
    html.Close().Text(std::string(look.name) + " (" + std::string(StateCode(holidays->state)) +
                      ")");
    html.Text(" ").Element("small", "(Name beim Zeigen auf den Tag)").Close();
  }
  html.Close().NewLine();
}

// The months of a year left out because their file could not be read; nothing when none.
void UnreadableNote(MarkupWriter& html, const ExportData& data) {
  if (data.unreadableMonths.empty()) return;
  std::string names;
  for (const std::string& name : data.unreadableMonths)
    names += (names.empty() ? "" : ", ") + name;
  Key(html, "Nicht lesbar, in Kalender und Summen nicht enthalten: " + names);
}

void TotalsTable(MarkupWriter& html, const ExportData& data) {
  const Totals& totals = data.totals;
  PairTable(html, {
                      {"Zeitraum", data.period},
                      {"Gesamtstundenzahl", HoursText(totals.totalHours)},
                      {"\u00DCberstunden", HoursText(totals.totalOvertime)},
                      {"Arbeitstage", FormatInteger(totals.workingDays)},
                      {"Urlaubstage", Days(totals.vacationDays)},
                      {"Krankheitstage", FormatInteger(totals.sickDays)},
                      {"Samstage", FormatInteger(totals.saturdays)},
                      {"Sonntage", FormatInteger(totals.sundays)},
                  });
}

void MonthTable(MarkupWriter& html, const PageData& page) {
  html.Open("table");
  HeaderRow(html, {"Monat", "Stunden", "Soll", "Arbeitstage", "Differenz"});
  for (int month = 1; month <= 12; ++month) {
    const MonthBar& bar = page.months[static_cast<std::size_t>(month - 1)];
    html.Open("tr").Element("td", MonthName(month));
    if (bar.hasFile) {
      html.Element("td", HoursText(bar.hours), "n")
          .Element("td", HoursText(bar.target), "n")
          .Element("td", FormatInteger(bar.workingDays), "n")
          .Element("td", HoursText(bar.hours - bar.target), "n");
    } else {
      html.Open("td").Attribute("colspan", "4").Text("keine Monatsdatei").Close();
    }
    html.Close();
  }
  html.Close().NewLine();
}

void VacationTable(MarkupWriter& html, const PageData& page) {
  const VacationFigures& v = page.vacation;
  const std::string year = FormatInteger(page.year);
  const auto days = [](double value) { return Days(value) + " Tage"; };
  PairTable(html,
            {
                {"vorhandener alter Urlaub", days(v.carriedOver)},
                {"vorhandener neuer Urlaub", days(v.entitlement)},
                {"Urlaub zusammen", days(v.carriedOver + v.entitlement)},
                {"Urlaub " + year, days(v.taken)},
                {"verbleibender alter Urlaub", days(v.carriedOverLeft)},
                {"verbleibender neuer Urlaub", days(v.entitlementLeft)},
                {"verbleibender Urlaub zusammen", days(v.carriedOverLeft + v.entitlementLeft)},
            });
  Key(html,
      "Der alte Urlaub wird zuerst verbraucht. Gez\u00E4hlt sind die Tage unter dem aktuellen "
      "Passwort, ein halber Tag als 0,5.");
  PairTable(html, {
                      {"Krankheitstage", FormatInteger(page.data.totals.sickDays)},
                      {"Samstage", FormatInteger(page.data.totals.saturdays)},
                      {"Sonntage", FormatInteger(page.data.totals.sundays)},
                  });
}

// The balance of the working-time account, and which figure it is: not the overtime of
// the chart above, which counts this year's days under today's parameters only.
void AccountSection(MarkupWriter& html, int year, const ExportAccount& account) {
  const AccountPeriod& period = account.period;
  OpenSection(html, "konto", "Arbeitszeitkonto " + FormatInteger(year));
  html.Markup(AccountPicture(year, period)).NewLine();
  Key(html,
      "Saldo des Arbeitszeitkontos am Monatsende, mit Buchungen (\u00DCbertrag, Korrektur, "
      "Auszahlung, Kappung); jeder Tag unter den Parametern seines Tages. Stand am " +
          GermanText(AddDays(period.first, -1)) + ": " + HoursText(period.opening) +
          " Stunden, am " + GermanText(period.last) + ": " + HoursText(period.closing) +
          " Stunden.");
  std::string notRead;
  for (const AccountLineNotRead& line : account.damaged)
    notRead += (notRead.empty() ? "" : "; ") + line.said;
  if (!notRead.empty()) Key(html, notRead + ".");
  std::string months;
  for (const std::string& name : account.unreadableMonths)
    months += (months.empty() ? "" : ", ") + name;
  if (!months.empty()) Key(html, "Nicht lesbar, im Arbeitszeitkonto nicht enthalten: " + months);
  CloseSection(html);
}

// What the check against the working-time law found, each rule explained once below in the
// line the screen explains it with.
void FindingsSection(MarkupWriter& html, const std::vector<Finding>& findings) {
  if (findings.empty()) return;
  OpenSection(html, "pruefung", "Pr\u00FCfung (Arbeitszeitgesetz)");
  html.Open("table");
  HeaderRow(html, {"Datum", "Regel", "Befund"});
  std::vector<std::string_view> rules;
  for (const Finding& finding : findings) {
    html.Open("tr")
        .Element("td", GermanText(finding.date))
        .Element("td", finding.rule)
        .Element("td", finding.text)
        .Close()
        .NewLine();
    if (std::find(rules.begin(), rules.end(), finding.rule) == rules.end())
      rules.push_back(finding.rule);
  }
  html.Close().NewLine();
  for (const std::string_view rule : rules) {
    const std::string_view explanation = RuleExplanation(rule);
    if (!explanation.empty()) Key(html, explanation);
  }
  Key(html,
      "Die Pr\u00FCfung sieht nur die gespeicherten Zeiten und die abgezogenen Pausen; sie "
      "sperrt nichts und \u00E4ndert keinen Tag.");
  CloseSection(html);
}

// The calendar with its legend.
void CalendarSection(MarkupWriter& html, const PageData& page, std::string_view period) {
  OpenSection(html, "kalender", "Kalender " + std::string(period));
  html.Markup(CalendarPicture(page)).NewLine();
  Legend(html, page);
  CloseSection(html);
}

void YearBody(MarkupWriter& html, const PageData& page) {
  const std::string year = FormatInteger(page.year);
  CalendarSection(html, page, year);

  OpenSection(html, "ueberstunden", "\u00DCberstunden " + year);
  html.Markup(BalancePicture(page)).NewLine();
  Key(html,
      "Die Summe der \u00DCberstunden der Tage unter dem aktuellen Passwort, Tag f\u00FCr Tag; "
      "die gestrichelte Linie ist null.");
  CloseSection(html);

  if (page.data.account) {
    AccountSection(html, page.year, *page.data.account);
    FindingsSection(html, page.data.account->findings);
  }

  OpenSection(html, "monate", "Stunden je Monat " + year);
  html.Markup(MonthBarsPicture(page)).NewLine();
  Key(html, "Gef\u00FCllt: Gesamtstundenzahl des Monats; gestrichelt: Soll, die Arbeitstage mal " +
                HoursText(page.dailyTarget) + " Stunden pro Tag.");
  MonthTable(html, page);
  CloseSection(html);

  OpenSection(html, "urlaub", "Urlaub " + year);
  VacationTable(html, page);
  CloseSection(html);

  OpenSection(html, "summen", "Summen " + year);
  TotalsTable(html, page.data);
  UnreadableNote(html, page.data);
  CloseSection(html);
}

void DayTable(MarkupWriter& html, const PageData& page) {
  double scale = page.dailyTarget;
  for (const ExportDay& day : page.data.days)
    scale = std::max(scale, day.hours);
  html.Open("table");
  HeaderRow(html, {"Datum", "Kommt", "Geht", "Status", "Statustext", "Stunden", "",
                   "\u00DCberstunden", "Hinweis", "Bemerkung"});
  for (const ExportDay& day : page.data.days) {
    html.Open("tr")
        .Element("td", day.date)
        .Element("td", day.arrival)
        .Element("td", day.leave)
        .Element("td", day.status)
        .Element("td", day.statusText);
    if (day.foreignPassword) {
      html.Element("td", "").Element("td", "").Element("td", "");
    } else {
      html.Element("td", HoursText(day.hours), "n")
          .Open("td")
          .Markup(DayBar(day.hours, page.dailyTarget, scale))
          .Close()
          .Element("td", HoursText(day.overtime), "n");
    }
    std::string remarks;
    for (const std::string& remark : day.remarks) {
      if (remark.empty()) continue;
      if (!remarks.empty()) remarks += '\n';
      remarks += remark;
    }
    html.Element("td", day.note).Element("td", remarks, "r").Close().NewLine();
  }
  html.Close().NewLine();
  Key(html, "Balken: die Stunden des Tages; rote Marke: " + HoursText(page.dailyTarget) +
                " Stunden pro Tag.");
}

void MonthBody(MarkupWriter& html, const PageData& page) {
  const std::string name = std::string(MonthName(page.month)) + " " + FormatInteger(page.year);
  // The month's calendar only with public holidays to show, so that a page without them
  // stays as it was.
  if (page.data.holidays) CalendarSection(html, page, name);
  OpenSection(html, "tage", "Tage " + name);
  DayTable(html, page);
  CloseSection(html);
  if (page.data.account) FindingsSection(html, page.data.account->findings);
  OpenSection(html, "summen", "Summen " + name);
  TotalsTable(html, page.data);
  CloseSection(html);
}

void Head(MarkupWriter& html, std::string_view heading, bool account, bool holidays) {
  html.Open("head").NewLine();
  html.OpenVoid("meta").Attribute("charset", "utf-8").NewLine();
  html.OpenVoid("meta")
      .Attribute("name", "viewport")
      .Attribute("content", "width=device-width, initial-scale=1")
      .NewLine();
  html.Element("title", heading).NewLine();
  // The rules of a style element are no text to escape.
  html.Open("style").Markup(kStyle).Markup(KindStyle());
  if (account) html.Markup(kAccountStyle);
  if (holidays) html.Markup(kHolidayStyle);
  html.Close().NewLine();
  html.Close().NewLine();
}

}  // namespace

std::string FormatHtml(const PageData& page) {
  const bool year = page.month == 0;
  const std::string heading = year ? "Stunden\u00FCbersicht (Jahr) " + FormatInteger(page.year)
                                   : "Stunden\u00FCbersicht (Monat) " +
                                         std::string(MonthName(page.month)) + " " +
                                         FormatInteger(page.year);
  MarkupWriter html;
  html.Markup("<!DOCTYPE html>\n");
  html.Open("html").Attribute("lang", "de").NewLine();
  Head(html, heading, year && page.data.account, page.data.holidays.has_value());
  html.Open("body").NewLine();
  html.Element("h1", heading).NewLine();
  if (year) {
    YearBody(html, page);
  } else {
    MonthBody(html, page);
  }
  html.Close().NewLine();  // body
  html.Close().NewLine();  // html
  return html.Finish();
}

}  // namespace horalis
