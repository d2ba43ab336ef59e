// The check of the stored days against the working-time law, for the shown year or one of
// its months: the findings, the rule of the one under the bar explained in a line, and the
// list on the printer. It never blocks and never changes a day.
#include <algorithm>

#include "account/account_check.h"
#include "account_screen/account_pages.h"
#include "account_screen/key_bar.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "reports/printer.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "widgets/page_loop.h"

namespace horalis {
namespace {

constexpr int kListColumn = 4;
constexpr int kListWidth = 75;
constexpr int kHeadingRow = 5;
constexpr int kFirstRow = 6;
constexpr int kRows = 11;
constexpr int kTextRow = 18;
constexpr int kExplanationRow = 19;
constexpr int kLimitsRow = 20;
constexpr std::string_view kTitle = "PRÜFUNG ARBEITSZEITGESETZ "_cp;
constexpr std::string_view kLimits =
    "Geprüft werden die Zeiten und die abgezogenen Pausen; genommene Pausen"_cp;

struct CheckPeriod {
  int month = 0;  // 0: the whole year
  ScrolledList findings{kRows};
};

std::string PeriodText(const AccountView& view, const CheckPeriod& period) {
  return period.month == 0 ? FormatInteger(view.year)
                           : TwoDigits(period.month) + "." + FormatInteger(view.year);
}

std::vector<Finding> FindingsOf(const AccountView& view, const CheckPeriod& period) {
  std::vector<Holiday> holidays;
  for (int year = view.year - 1; year <= view.year + 1; ++year) {
    for (Holiday& holiday : view.HolidaysOf(year))
      holidays.push_back(std::move(holiday));
  }
  const CalendarDate first{view.year, period.month == 0 ? 1 : period.month, 1};
  const CalendarDate last = period.month == 0 ? CalendarDate{view.year, 12, 31}
                                              : CalendarDate{view.year, period.month,
                                                             DaysInMonth(view.year, period.month)};
  CheckSettings settings;
  settings.minimumRestHours = view.minimumRest.hours;
  return CheckAccount(*view.account, holidays, settings, first, last);
}

// A finding's line; on the printer "§" (the byte 15h in code page 437, a control code to
// many printers) is printed as "Par.".
std::string FindingLine(const Finding& finding, bool printer = false) {
  std::string rule = Utf8ToCp437(RuleCode(finding.rule));
  if (printer && rule.starts_with('\x15')) rule.replace(0, 1, "Par.");
  return GermanText(finding.date) + "  " + Padded(rule, 13) + Utf8ToCp437(finding.text);
}

void DrawPage(AccountView& view, const CheckPeriod& period, const std::vector<Finding>& findings) {
  ScreenState& state = view.program.screen;
  Console& console = state.console;
  DrawPageFrame(state, std::string(kTitle) + PeriodText(view, period));
  console.WriteAt(kListColumn, kHeadingRow, Padded("DATUM       REGEL        BEFUND", kListWidth));
  SetAttributeRun(state, kListColumn, kHeadingRow, kListWidth, kAttrHighlight);
  const ScrolledList& list = period.findings;
  if (findings.empty()) console.WriteAt(kListColumn, kFirstRow, "Keine Befunde.");
  for (int row = 0; row < list.ShownRows(); ++row) {
    const int index = list.Top() + row;
    const int screenRow = kFirstRow + row;
    console.WriteAt(kListColumn, screenRow,
                    Padded(FindingLine(findings[static_cast<std::size_t>(index)]), kListWidth));
    if (list.IsSelected(index))
      SetAttributeRun(state, kListColumn, screenRow, kListWidth, kAttrHighlight);
  }
  if (!findings.empty()) {
    const Finding& finding = findings[static_cast<std::size_t>(list.Selected())];
    console.WriteAt(kListColumn, kTextRow, Padded(Utf8ToCp437(finding.text), kListWidth));
    console.WriteAt(kListColumn, kExplanationRow,
                    Padded(Utf8ToCp437(RuleExplanation(finding.rule)), kListWidth));
    SetAttributeRun(state, kListColumn, kExplanationRow, kListWidth, kAttrNotice);
  }
  console.WriteAt(kListColumn, kLimitsRow, kLimits);
  console.WriteAt(kListColumn, kLimitsRow + 1, "kennt das Programm nicht.");
  ShowPageHelp(state, "Auswahl mit <\x18><\x19>, Zeitraum zurück/vor mit <PgUp>/<PgDn>"_cp);
  DrawKeyBar(state, {{"F3", "HILFE"},
                     {"F4", period.month == 0 ? "MONAT" : "JAHR"},
                     {"F5", "DRUCK"},
                     {"ESC", "ZURÜCK"_cp}});
}

void StepPeriod(AccountView& view, CheckPeriod& period, int step) {
  period.findings.Reset();
  if (period.month == 0) {
    view.StepYear(step);
    return;
  }
  period.month += step;
  if (period.month == 0) {
    period.month = 12;
    view.StepYear(-1);
  } else if (period.month == 13) {
    period.month = 1;
    view.StepYear(1);
  }
}

std::string PrintedExplanation(CheckRule rule) {
  std::string text = Utf8ToCp437(RuleExplanation(rule));
  if (text.starts_with('\x15')) text.replace(0, 1, "Par.");
  return text;
}

void PrintFindings(AccountView& view, const CheckPeriod& period,
                   const std::vector<Finding>& findings) {
  ScreenState& state = view.program.screen;
  RunPrintout(state, "Prüfung " + PeriodText(view, period), [&] {
    const std::string title = "PRUEFUNG ARBEITSZEITGESETZ " + PeriodText(view, period);
    PrintLine(state, "");
    PrintLine(state, std::string(20, ' ') + title);
    PrintLine(state, std::string(20, ' ') + std::string(title.size(), '='));
    PrintLine(state, "");
    if (findings.empty()) PrintLine(state, "  Keine Befunde.");
    for (const Finding& finding : findings)
      PrintLine(state, "  " + FindingLine(finding, true));
    PrintLine(state, "");
    std::vector<CheckRule> rules;
    for (const Finding& finding : findings) {
      if (std::find(rules.begin(), rules.end(), finding.rule) == rules.end())
        rules.push_back(finding.rule);
    }
    for (const CheckRule rule : rules)
      PrintLine(state, "  " + PrintedExplanation(rule));
    PrintLine(state, "");
    PrintLine(state, "  " + std::string(kLimits));
    PrintLine(state, "  kennt das Programm nicht.");
    for (int line = 0; line < 3; ++line)
      PrintLine(state, "");
    PrintLine(state, "\r\f");
    FinishPrintout(state);
  });
}

}  // namespace

void CheckPage(AccountView& view) {
  ScreenState& state = view.program.screen;
  CheckPeriod period;
  std::vector<Finding> findings;
  RunPage(state, {.draw =
                      [&] {
                        findings = FindingsOf(view, period);
                        period.findings.SetCount(static_cast<int>(findings.size()));
                        DrawPage(view, period, findings);
                      },
                  .help = [&] { ShowAccountHelp(state); },
                  .keys = {{scan::kPgUp, [&] { StepPeriod(view, period, -1); }},
                           {scan::kPgDn, [&] { StepPeriod(view, period, 1); }},
                           {scan::kF4,
                            [&] {
                              period.month =
                                  period.month == 0
                                      ? (view.year == view.today.year ? view.today.month : 1)
                                      : 0;
                              period.findings.Reset();
                            }},
                           {scan::kF5, [&] { PrintFindings(view, period, findings); }}},
                  .list = &period.findings});
}

}  // namespace horalis
