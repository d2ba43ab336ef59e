#include "export/html_page.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "account/check_limits.h"
#include "account/holidays.h"
#include "account/working_time_check.h"
#include "common/numbers.h"
#include "core/day_status.h"
#include "export/export_account.h"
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
    // The pictures keep a size at which their 10 units of text are 10 pixels; a narrower
    // screen scrolls them in their box instead of shrinking the text.
    ".calendar{min-width:884px}.balance,.account,.bars{min-width:880px}"
    ".wide{overflow-x:auto;max-width:100%}"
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
    ".daybar{width:100px;height:12px;display:inline-block;min-width:0}"
    ".daybar .track{fill:#f2f2f2}"
    ".daybar .target{stroke:#c00;stroke-width:2}"
    "table{border-collapse:collapse;font-size:.9em;margin:.3em 0}"
    "th,td{border:1px solid #bbb;padding:2px 6px;text-align:left;vertical-align:top}"
    "th{background:#eee}"
    "td.n{text-align:right;white-space:nowrap}"
    "td.s{white-space:nowrap}"
    "td.r{white-space:pre-wrap}"
    // Hours as h:mm instead of decimal: each h:mm cell stands before its decimal one.
    ".hm{display:none}"
    "#hm:checked~section .hm{display:table-cell}"
    "#hm:checked~section .hm+td,#hm:checked~section .hm+th{display:none}"
    ".toggle{font-size:.9em}"
    ".legend{list-style:none;padding:0;margin:.6em 0;columns:2;font-size:.9em}"
    ".legend li{margin:2px 0;break-inside:avoid}"
    ".legend small{color:#444}"
    ".sw{display:inline-block;min-width:2.2em;text-align:center;border:1px solid #888;"
    "margin-right:.5em;font-weight:bold;padding:0 .2em}"
    ".sw.k-foreign{color:#fff}"
    ".key{font-size:.9em}"
    "details.days{margin:.2em 0}summary{cursor:pointer}"
    "footer{margin-top:1.4em;border-top:1px solid #888;font-size:.85em;color:#333}"
    "@media (max-width:600px){body{padding:8px}.legend{columns:1}}"
    // Printed, the parts follow each other and break only between pictures and tables;
    // the pictures fit the paper's width again.
    // The day table takes the paper's width without its bars, each status text, note and
    // remark on one line, so that a full month fits on one page.
    "@media print{body{max-width:none;padding:0;font-size:7.5pt}"
    "h2{break-after:avoid;margin:.8em 0 .3em}svg,.legend,tr,table:not(.days){break-inside:avoid}"
    ".wide{overflow:visible}.calendar,.balance,.account,.bars{min-width:0}"
    "th,td{padding:1px 4px}.toggle,details.days,.bar{display:none}table.days{width:100%}"
    "table.days td.r{white-space:pre}}";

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

// A header cell of an hour column: the h:mm one first, then the decimal one.
struct Column {
  std::string_view label;
  bool hours = false;
  std::string_view cssClass = {};
};

void HeaderRow(MarkupWriter& html, const std::vector<Column>& columns) {
  html.Open("tr");
  for (const Column& column : columns) {
    if (column.hours) html.Element("th", column.label, "hm");
    html.Element("th", column.label, column.cssClass);
  }
  html.Close();
}

// An hour figure as two cells, h:mm and decimal, of which the page's switch shows one.
void HourCells(MarkupWriter& html, double hours) {
  html.Element("td", ClockHoursText(hours), "n hm").Element("td", HoursText(hours), "n");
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

// A box that scrolls sideways what is wider than a narrow screen; closed by Close.
void OpenWide(MarkupWriter& html) {
  html.Open("div").Class("wide");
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

// What the swatch of a kind shows: the codes of a status kind as the calendar shows them
// ("0 4 5 6 A"), the mark of another kind.
std::string SwatchText(CalendarKind kind) {
  if (!IsStatusKind(kind)) return std::string(LookOf(kind).mark);
  std::string codes;
  for (const DayStatus& status : kDayStatuses) {
    if (KindOfStatus(status) != kind) continue;
    if (!codes.empty()) codes += ' ';
    codes += status.code;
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
    const std::string swatch = SwatchText(kind);
    if (swatch.empty()) {
      html.Markup("&#160;");
    } else {
      html.Text(swatch);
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

// The days in slots beyond their month's end, which have no date; nothing when none.
void ImpossibleNote(MarkupWriter& html, const ExportData& data) {
  if (data.impossibleDays.empty()) return;
  std::string names;
  for (const ImpossibleDay& day : data.impossibleDays)
    names += (names.empty() ? "" : ", ") + ImpossibleDayName(day.monthFile, day.day);
  Key(html, "Nicht im Kalender, ohne Datum, in den Summen enthalten: " + names);
}

void TotalsTable(MarkupWriter& html, const ExportData& data) {
  const Totals& totals = data.totals;
  const auto count = [&html](std::string_view label, const std::string& value) {
    html.Open("tr").Element("th", label).Element("td", value, "n").Close();
  };
  const auto hours = [&html](std::string_view label, double value) {
    html.Open("tr").Element("th", label);
    HourCells(html, value);
    html.Close();
  };
  html.Open("table");
  count("Zeitraum", data.period);
  hours("Gesamtstundenzahl", totals.totalHours);
  hours("\u00DCberstunden", totals.totalOvertime);
  count("Arbeitstage", FormatInteger(totals.workingDays));
  count("Urlaubstage", Days(totals.vacationDays));
  count("Krankheitstage", FormatInteger(totals.sickDays));
  count("Samstage", FormatInteger(totals.saturdays));
  count("Sonntage", FormatInteger(totals.sundays));
  html.Close().NewLine();
  Key(html,
      "Gesamtstundenzahl und \u00DCberstunden wie in der Monats\u00FCbersicht: die Tage unter "
      "dem aktuellen Passwort, jeder unter den aktuellen Parametern.");
}

// The month table: hours, target and difference as the account counts them, so that the
// differences add up to the overtime the account's balance is made of.
void MonthTable(MarkupWriter& html, const PageData& page) {
  OpenWide(html);
  html.Open("table");
  HeaderRow(html,
            {{"Monat"}, {"Stunden", true}, {"Soll", true}, {"Arbeitstage"}, {"Differenz", true}});
  for (int month = 1; month <= 12; ++month) {
    const MonthBar bar = BarOf(page, month);
    html.Open("tr").Element("td", MonthName(month));
    if (bar.hasFile) {
      HourCells(html, bar.hours);
      HourCells(html, bar.target);
      html.Element("td", FormatInteger(bar.workingDays), "n");
      HourCells(html, bar.overtime);
    } else {
      html.Open("td").Attribute("colspan", "7").Text("keine Monatsdatei").Close();
    }
    html.Close();
  }
  html.Close().Close().NewLine();
}

// The vacation as the working-time account carries it: the Übertrag lapses on its day.
void AccountVacationTable(MarkupWriter& html, const AccountVacation& vacation) {
  const auto days = [](double value) { return Days(value) + " Tage"; };
  const std::string carried = vacation.carriedFromParameters
                                  ? std::string("\u00DCbertrag aus den Parametern (F6)")
                                  : "\u00DCbertrag aus " + FormatInteger(vacation.year - 1);
  PairTable(html, {
                      {"Anspruch (Urlaubstage am 01.01." + FormatInteger(vacation.year) + ")",
                       days(vacation.entitlement)},
                      {carried, days(vacation.carried)},
                      {"genommen", days(vacation.taken)},
                      {vacation.lapse ? "verfallen am " + GermanText(*vacation.lapse)
                                      : std::string("verfallen"),
                       days(vacation.expired)},
                      {"Resturlaub", days(vacation.Rest())},
                  });
  Key(html,
      "Der Resturlaub des Arbeitszeitkontos: genommene Tage verbrauchen zuerst den "
      "\u00DCbertrag; was davon bis zum Stichtag nicht genommen ist, verf\u00E4llt, sobald "
      "der Tag vorbei ist.");
}

// The vacation overview's figures; with the account on the page, its Rest besides, and
// the overview's total named for what it is: a Rest from which nothing lapses.
void VacationTable(MarkupWriter& html, const PageData& page) {
  const VacationFigures& v = page.vacation;
  const std::string year = FormatInteger(page.year);
  const auto days = [](double value) { return Days(value) + " Tage"; };
  const bool account = page.data.account.has_value();
  PairTable(html,
            {
                {"vorhandener alter Urlaub", days(v.carriedOver)},
                {"vorhandener neuer Urlaub", days(v.entitlement)},
                {"Urlaub zusammen", days(v.carriedOver + v.entitlement)},
                {"Urlaub " + year, days(v.taken)},
                {"verbleibender alter Urlaub", days(v.carriedOverLeft)},
                {"verbleibender neuer Urlaub", days(v.entitlementLeft)},
                {account ? "verbleibender Urlaub ohne Verfall" : "verbleibender Urlaub zusammen",
                 days(v.Left())},
            });
  Key(html,
      std::string("Der alte Urlaub wird zuerst verbraucht. Gez\u00E4hlt sind die Tage unter dem "
                  "aktuellen Passwort, ein halber Tag als 0,5.") +
          (account ? " So rechnet die Urlaubs\u00FCbersicht (F5), mit den heutigen Parametern; "
                     "sie l\u00E4sst nichts verfallen."
                   : ""));
  if (account) AccountVacationTable(html, page.data.account->vacation);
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
  OpenWide(html);
  html.Markup(AccountPicture(year, period)).Close().NewLine();
  Key(html,
      "Saldo des Arbeitszeitkontos am Monatsende, mit Buchungen (\u00DCbertrag, Korrektur, "
      "Auszahlung, Kappung); jeder Tag unter den Parametern seines Tages. Stand am " +
          GermanText(AddDays(period.first, -1)) + ": " + HoursText(period.opening.Hours()) +
          " Stunden, am " + GermanText(period.last) + ": " + HoursText(period.closing.Hours()) +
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
// line the screen explains it with; then what it could not look at, the holidays where no
// state is set in a line of their own, the rest in one. Without findings no section.
void FindingsSection(MarkupWriter& html, const ExportAccount& account) {
  const std::vector<Finding>& findings = account.findings;
  if (findings.empty()) return;
  OpenSection(html, "pruefung", "Pr\u00FCfung (Arbeitszeitgesetz)");
  html.Open("table");
  HeaderRow(html, {{"Datum"}, {"Regel"}, {"Befund"}});
  std::vector<CheckRule> rules;
  for (const Finding& finding : findings) {
    html.Open("tr")
        .Element("td", GermanText(finding.date))
        .Element("td", RuleCode(finding.rule))
        .Element("td", finding.text)
        .Close()
        .NewLine();
    if (std::find(rules.begin(), rules.end(), finding.rule) == rules.end())
      rules.push_back(finding.rule);
  }
  html.Close().NewLine();
  for (const CheckRule rule : rules)
    Key(html, RuleExplanation(rule));
  const NotCheckedWords notChecked = NotCheckedText(account.notChecked);
  if (!notChecked.holidays.empty()) Key(html, notChecked.holidays);
  Key(html, notChecked.others);
  Key(html, "Die Pr\u00FCfung sperrt nichts und \u00E4ndert keinen Tag.");
  CloseSection(html);
}

// The remarks of a day, one a line.
std::string RemarksOf(const ExportDay& day) {
  std::string remarks;
  for (const std::string& remark : day.remarks) {
    if (remark.empty()) continue;
    if (!remarks.empty()) remarks += '\n';
    remarks += remark;
  }
  return remarks;
}

// The columns of a day's row, with or without the bar against the daily target.
std::vector<Column> DayColumns(bool bar) {
  std::vector<Column> columns = {{"Tag"},    {"Datum"},      {"Kommt"},        {"Geht"},
                                 {"Status"}, {"Statustext"}, {"Stunden", true}};
  if (bar) columns.push_back({"", false, "bar"});
  columns.insert(columns.end(), {{"\u00DCberstunden", true}, {"Hinweis"}, {"Bemerkung"}});
  return columns;
}

// A day as the month list shows it, its weekday first. Nothing of a day under another
// password but its date and the note; the hours only of a saved day (`hours`).
struct DayLine {
  const ExportDay& day;
  std::string_view weekday;
  bool hours = true;
  std::string hint;  // the note, and the public holiday's name
};

void DayRow(MarkupWriter& html, const DayLine& line, const PageData* barOf, double scale) {
  const ExportDay& day = line.day;
  html.Open("tr")
      .Element("td", line.weekday)
      .Element("td", day.date)
      .Element("td", day.arrival)
      .Element("td", day.leave)
      .Element("td", day.status)
      .Element("td", day.statusText, "s");
  if (day.foreignPassword || !line.hours) {
    html.Element("td", "", "hm").Element("td", "");
    if (barOf != nullptr) html.Element("td", "", "bar");
    html.Element("td", "", "hm").Element("td", "");
  } else {
    HourCells(html, day.hours);
    if (barOf != nullptr) {
      html.Open("td").Class("bar").Markup(DayBar(day.hours, barOf->dailyTarget, scale)).Close();
    }
    HourCells(html, day.overtime);
  }
  html.Element("td", line.hint, "s").Element("td", RemarksOf(day), "r").Close().NewLine();
}

std::string_view WeekdayName(int weekday) {
  static constexpr std::array<std::string_view, 7> kNames = {"Mo", "Di", "Mi", "Do",
                                                             "Fr", "Sa", "So"};
  return kNames[static_cast<std::size_t>(weekday)];
}

// Each month's days under the calendar, folded, so that what the calendar shows on hover
// can be read without a pointer too (on a phone); not printed, the calendar is.
void DayLists(MarkupWriter& html, const PageData& page) {
  for (std::size_t first = 0; first < page.cells.size(); first += 31) {
    std::vector<const CalendarCell*> shown;
    for (std::size_t i = first; i < first + 31; ++i) {
      const CalendarCell& cell = page.cells[i];
      if (cell.kind != CalendarKind::kEmpty || !cell.holiday.empty()) shown.push_back(&cell);
    }
    if (shown.empty()) continue;
    const int month = page.cells[first].month;
    html.Open("details").Class("days");
    html.Element("summary", "Tage " + std::string(MonthName(month)) + " " +
                                FormatInteger(page.year) + " (" +
                                FormatInteger(static_cast<long>(shown.size())) + ")");
    OpenWide(html);
    html.Open("table").Class("days");
    HeaderRow(html, DayColumns(false));
    for (const CalendarCell* cell : shown) {
      std::string hint = cell->holiday;
      if (cell->kind == CalendarKind::kNote)
        hint += (hint.empty() ? "" : "; ") + std::string("Notiz");
      if (!cell->details.note.empty()) hint += (hint.empty() ? "" : "; ") + cell->details.note;
      const bool saved = cell->kind != CalendarKind::kEmpty && cell->kind != CalendarKind::kNote &&
                         cell->kind != CalendarKind::kForeignPassword;
      DayRow(
          html,
          {cell->details, cell->realDate ? WeekdayName(cell->weekday) : "", saved, std::move(hint)},
          nullptr, 0);
    }
    html.Close().Close().Close().NewLine();
  }
}

// The calendar with its legend.
void CalendarSection(MarkupWriter& html, const PageData& page, std::string_view period) {
  OpenSection(html, "kalender", "Kalender " + std::string(period));
  OpenWide(html);
  html.Markup(CalendarPicture(page)).Close().NewLine();
  Legend(html, page);
  if (page.month == 0) DayLists(html, page);
  CloseSection(html);
}

void YearBody(MarkupWriter& html, const PageData& page) {
  const std::string year = FormatInteger(page.year);
  CalendarSection(html, page, year);

  OpenSection(html, "ueberstunden", "\u00DCberstunden " + year);
  OpenWide(html);
  html.Markup(BalancePicture(page)).Close().NewLine();
  Key(html,
      "Die Summe der \u00DCberstunden der Tage unter dem aktuellen Passwort, Tag f\u00FCr Tag; "
      "die gestrichelte Linie ist null.");
  CloseSection(html);

  if (page.data.account) {
    AccountSection(html, page.year, *page.data.account);
    FindingsSection(html, *page.data.account);
  }

  OpenSection(html, "monate", "Stunden je Monat " + year);
  OpenWide(html);
  html.Markup(MonthBarsPicture(page)).Close().NewLine();
  Key(html,
      std::string("Gef\u00FCllt: die Stunden des Monats; gestrichelt: das Soll, wie das ") +
          (page.data.account ? "Arbeitszeitkonto" : "Konto unter F8") +
          std::string(" es z\u00E4hlt: je Tag seine Stunden abz\u00FCglich seiner "
                      "\u00DCberstunden (ein halber Urlaubstag mit seinen Stunden, ein Tag mit "
                      "direkt eingegebenen \u00DCberstunden mit 0); die Differenz sind die "
                      "\u00DCberstunden des Monats") +
          (page.data.account ? ", jeder Tag unter den Parametern seines Tages wie im Konto, "
                               "dessen Saldo dazu die Buchungen enth\u00E4lt."
                             : ", jeder Tag unter den aktuellen Parametern."));
  MonthTable(html, page);
  CloseSection(html);

  OpenSection(html, "urlaub", "Urlaub " + year);
  VacationTable(html, page);
  CloseSection(html);

  OpenSection(html, "summen", "Summen " + year);
  TotalsTable(html, page.data);
  ImpossibleNote(html, page.data);
  UnreadableNote(html, page.data);
  CloseSection(html);
}

void DayTable(MarkupWriter& html, const PageData& page) {
  double scale = page.dailyTarget;
  for (const ExportDay& day : page.data.days)
    scale = std::max(scale, day.hours);
  for (const ImpossibleDay& day : page.data.impossibleDays)
    scale = std::max(scale, day.row.hours);
  OpenWide(html);
  html.Open("table").Class("days");
  HeaderRow(html, DayColumns(true));
  for (std::size_t i = 0; i < page.data.days.size(); ++i) {
    const ExportDay& day = page.data.days[i];
    const std::string_view weekday =
        i < page.rowWeekdays.size() ? WeekdayName(page.rowWeekdays[i]) : "";
    DayRow(html, {day, weekday, true, day.note}, &page, scale);
  }
  // The days beyond the month's end after the others, named instead of dated.
  for (const ImpossibleDay& day : page.data.impossibleDays) {
    ExportDay named = day.row;
    named.date = ImpossibleDayName(day.monthFile, day.day);
    DayRow(html, {named, "", true, named.note}, &page, scale);
  }
  html.Close().Close().NewLine();
  Key(html, "Balken: die Stunden des Tages; rote Marke: " + HoursText(page.dailyTarget) +
                " Stunden pro Tag.");
}

// The sums of the month's days per calendar week.
void WeekTable(MarkupWriter& html, const PageData& page) {
  const std::string month = TwoDigits(page.month) + ".";
  html.Open("table");
  HeaderRow(html, {{"KW"}, {"Tage"}, {"Stunden", true}, {"\u00DCberstunden", true}});
  for (const WeekSum& week : page.weeks) {
    html.Open("tr")
        .Element("td", FormatInteger(week.week), "n")
        .Element("td", TwoDigits(week.firstDay) + "." + month + "-" +
                           TwoDigits(week.lastDay).append(".").append(month));
    HourCells(html, week.hours);
    HourCells(html, week.overtime);
    html.Close();
  }
  html.Close().NewLine();
  Key(html,
      "KW: die Woche nach ISO 8601 (ab Montag), soweit sie in diesem Monat liegt; gez\u00E4hlt "
      "sind die Tage unter dem aktuellen Passwort.");
}

void MonthBody(MarkupWriter& html, const PageData& page) {
  const std::string name = std::string(MonthName(page.month)) + " " + FormatInteger(page.year);
  // The month's calendar only with public holidays to show, so that a page without them
  // stays as it was.
  if (page.data.holidays) CalendarSection(html, page, name);
  OpenSection(html, "tage", "Tage " + name);
  DayTable(html, page);
  CloseSection(html);
  OpenSection(html, "wochen", "Wochen " + name);
  WeekTable(html, page);
  CloseSection(html);
  if (page.data.account) FindingsSection(html, *page.data.account);
  OpenSection(html, "summen", "Summen " + name);
  TotalsTable(html, page.data);
  ImpossibleNote(html, page.data);
  CloseSection(html);
}

// The switch between decimal hours and h:mm, a checkbox that the style reads.
void HoursSwitch(MarkupWriter& html) {
  html.OpenVoid("input")
      .Attribute("type", "checkbox")
      .Attribute("id", "hm")
      .Class("toggle")
      .NewLine();
  html.Open("label")
      .Attribute("for", "hm")
      .Class("toggle")
      .Text(" Stunden als h:mm zeigen")
      .Close()
      .NewLine();
}

// The foot: the parameters the figures were worked out with, named as the parameter
// screen names them, and the day the page was made.
void Foot(MarkupWriter& html, const PageData& page) {
  const PageParameters& p = page.parameters;
  const auto hours = [](double value) { return DecimalComma(value, 2) + " Std."; };
  std::string text = "Aktuelle Parameter: Stunden pro Tag " + hours(p.hoursPerDay) +
                     ", Mittagspause " + hours(p.lunchBreak) + ", Pause " + hours(p.coffeeBreak) +
                     ", Berechnungsart " +
                     (p.sixMinuteSteps ? "2 = 6-Minutentakt" : "1 = Minutentakt") + ".";
  if (page.made) text += " Erstellt am " + GermanText(*page.made) + " mit horalis-export.";
  html.Open("footer").Element("p", text).Close().NewLine();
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
  HoursSwitch(html);
  if (year) {
    YearBody(html, page);
  } else {
    MonthBody(html, page);
  }
  Foot(html, page);
  html.Close().NewLine();  // body
  html.Close().NewLine();  // html
  return html.Finish();
}

}  // namespace horalis
