// The check of the stored days against the working-time law, for the shown year or one of
// its months: the findings, the rule of the one under the bar explained in a line, what the
// check could not look at, and the list on the printer. It never blocks and never changes a
// day.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "account/account_check.h"
#include "account/check_limits.h"
#include "account_screen/account_pages.h"
#include "account_screen/key_bar.h"
#include "account_screen/text_wrap.h"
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
// Row 17 says that the holidays were not checked where no state is set; rows 18 and 19 hold
// the selected finding's text and its rule explained, rows 20 and 21 what else the check
// cannot look at, each broken at blanks where it is longer than a row.
constexpr int kHolidaysRow = 17;
constexpr int kFirstDetailRow = 18;
constexpr int kDetailRows = 2;
constexpr int kFirstLimitsRow = 20;
constexpr int kLimitsRows = 2;
constexpr std::string_view kTitle = "PRÜFUNG ARBEITSZEITGESETZ "_cp;
// The list's columns: the date and two blanks, the rule, the text in what is left. A rule
// longer than its cells ("§11-ersatz-urlaub") takes them from the text, a blank after it.
constexpr std::size_t kRuleCells = 13;
// On paper of 78 columns: the margin of two, the date, the rule as "Par.11-sonntage" and a
// blank (a longer rule and a blank), then the text, which goes on under itself.
constexpr std::size_t kPaperWidth = 78;
constexpr std::size_t kPrintedRuleCells = 16;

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
  return CheckAccount(*view.account, holidays, view.check, first, last);
}

// A finding's line of the list: a text longer than its cells ends at a blank with " ...";
// the detail rows show it whole.
std::string FindingLine(const Finding& finding) {
  const std::string rule = Utf8ToCp437(RuleCode(finding.rule));
  const std::size_t ruleCells = std::max(kRuleCells, rule.size() + 1);
  return GermanText(finding.date) + "  " + Padded(rule, ruleCells) +
         ShortenedAtBlank(Utf8ToCp437(finding.text), kListWidth - 12 - ruleCells);
}

// On the printer "§" (the byte 15h in code page 437, a control code to many printers) is
// printed as "Par.", and so is "§§".
std::string Printed(std::string text) {
  for (std::size_t at = text.find('\x15'); at != std::string::npos; at = text.find('\x15', at)) {
    const std::size_t signs = text.compare(at, 2, "\x15\x15") == 0 ? 2 : 1;
    text.replace(at, signs, "Par.");
  }
  return text;
}

// A finding's lines on paper: the text broken at blanks, each further line under the first.
std::vector<std::string> PrintedFinding(const Finding& finding) {
  const std::string rule = Printed(Utf8ToCp437(RuleCode(finding.rule)));
  const std::size_t textColumn = 2 + 12 + std::max(kPrintedRuleCells, rule.size() + 1);
  const std::string start = "  " + GermanText(finding.date) + "  " + rule;
  std::vector<std::string> lines =
      WrappedAtBlanks(Utf8ToCp437(finding.text), kPaperWidth - textColumn);
  for (std::size_t n = 0; n < lines.size(); ++n)
    lines[n] = Padded(n == 0 ? start : "", textColumn) + lines[n];
  return lines;
}

// A text on paper after the margin, broken at blanks, each further line indented.
std::vector<std::string> PrintedParagraph(std::string_view text) {
  std::vector<std::string> lines = WrappedAtBlanks(text, kPaperWidth - 4);
  for (std::size_t n = 0; n < lines.size(); ++n)
    lines[n] = (n == 0 ? "  " : "    ") + lines[n];
  return lines;
}

// Rows of text from `row` on, at most `rows` of them, each padded to the list's width.
void WriteRows(ScreenState& state, int row, int rows, const std::vector<std::string>& lines,
               std::uint8_t attribute) {
  for (std::size_t n = 0; n < lines.size() && static_cast<int>(n) < rows; ++n) {
    const int at = row + static_cast<int>(n);
    state.console.WriteAt(kListColumn, at, Padded(lines[n], kListWidth));
    if (attribute != kAttrNormal) SetAttributeRun(state, kListColumn, at, kListWidth, attribute);
  }
}

// The detail rows: the finding's whole text and its rule explained (highlighted) as far as
// they fit; under them, always whole, what the check could not look at.
void DrawDetails(ScreenState& state, const Finding* finding, const CheckSettings& settings) {
  if (finding != nullptr) {
    const std::vector<std::string> text = WrappedAtBlanks(Utf8ToCp437(finding->text), kListWidth);
    WriteRows(state, kFirstDetailRow, kDetailRows, text, kAttrNormal);
    const int explained = kFirstDetailRow + static_cast<int>(text.size());
    WriteRows(state, explained, kFirstDetailRow + kDetailRows - explained,
              WrappedAtBlanks(Utf8ToCp437(RuleExplanation(finding->rule)), kListWidth),
              kAttrNotice);
  }
  const NotCheckedWords notChecked = NotCheckedText(NotChecked(settings));
  if (!notChecked.holidays.empty())
    WriteRows(state, kHolidaysRow, 1, {Utf8ToCp437(notChecked.holidays)}, kAttrNormal);
  WriteRows(state, kFirstLimitsRow, kLimitsRows,
            WrappedAtBlanks(Utf8ToCp437(notChecked.others), kListWidth), kAttrNormal);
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
  DrawDetails(state,
              findings.empty() ? nullptr : &findings[static_cast<std::size_t>(list.Selected())],
              view.check);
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

void PrintFindings(AccountView& view, const CheckPeriod& period,
                   const std::vector<Finding>& findings) {
  ScreenState& state = view.program.screen;
  RunPagePrintout(state, "Prüfung " + PeriodText(view, period), [&] {
    const std::string title = "PRUEFUNG ARBEITSZEITGESETZ " + PeriodText(view, period);
    PrintLine(state, "");
    PrintLine(state, std::string(20, ' ') + title);
    PrintLine(state, std::string(20, ' ') + std::string(title.size(), '='));
    PrintLine(state, "");
    if (findings.empty()) PrintLine(state, "  Keine Befunde.");
    for (const Finding& finding : findings) {
      for (const std::string& line : PrintedFinding(finding))
        PrintLine(state, line);
    }
    PrintLine(state, "");
    std::vector<CheckRule> rules;
    for (const Finding& finding : findings) {
      if (std::find(rules.begin(), rules.end(), finding.rule) == rules.end())
        rules.push_back(finding.rule);
    }
    for (const CheckRule rule : rules) {
      for (const std::string& line : PrintedParagraph(Printed(Utf8ToCp437(RuleExplanation(rule)))))
        PrintLine(state, line);
    }
    PrintLine(state, "");
    const NotCheckedWords notChecked = NotCheckedText(NotChecked(view.check));
    for (const std::string& text : {notChecked.holidays, notChecked.others}) {
      if (text.empty()) continue;
      for (const std::string& line : PrintedParagraph(Printed(Utf8ToCp437(text))))
        PrintLine(state, line);
    }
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
