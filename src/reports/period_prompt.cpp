#include "reports/period_prompt.h"

#include <string>

#include "common/cp437.h"
#include "common/keys.h"
#include "common/numbers.h"
#include "reports/report_screen.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "widgets/fixed_cell_prompt.h"

namespace horalis {
namespace {

constexpr int kRow = 6;
constexpr int kFirstCell = 55;

// Asks with the question and the proposal; false when the user pressed Esc.
bool Ask(ScreenState& state, ReportContext& context, std::string_view question,
         const std::string& proposal) {
  const int cells = static_cast<int>(proposal.size());
  ClearArea(state, 2, 3, 79, 22);
  context.periodName.clear();
  context.periodMonth.clear();
  context.periodYear.clear();
  SetMaskColours(state);
  SetCursorVisible(state, false);
  WriteAt(state, 10, kRow, question);
  state.console.Write(proposal);
  SetCursorVisible(state, true);
  WriteAt(state, 2, 24, "Abbruch mit ESC .");
  if (EditFixedCells(state, kFirstCell, kRow, cells) == PromptEnd::kCancelled) {
    context.cancelled = true;
    return false;
  }
  SetAttributeRun(state, kFirstCell, kRow, cells, kAttrNormal);
  SetCursorVisible(state, true);
  return true;
}

}  // namespace

void AskMonth(ScreenState& state, ReportContext& context) {
  const std::string proposal = state.todayMonthText + "." + FormatInteger(state.todayYear);
  if (!Ask(state, context, "Welcher Monat soll ausgegeben werden    :    ", proposal)) return;
  context.periodMonth = ReadScreenText(state, kRow, 55, 56);
  context.periodYear = ReadScreenText(state, kRow, 58, 61);
  context.periodName = (context.periodYear + "." + context.periodMonth).substr(0, 20);
}

bool AskMonthWithFile(ScreenState& state, ReportContext& context) {
  AskMonth(state, context);
  if (context.cancelled) return false;
  SetCursorVisible(state, false);
  switch (ReportFileAccess(context.periodName)) {
    case MonthFileAccess::kReadable:
      return true;
    case MonthFileAccess::kMissing:
      ShowMissingFile(state);
      return false;
    case MonthFileAccess::kUnreadable:
      ShowUnreadableFile(state, context.periodName);
      return false;
  }
  return false;
}

void AskYear(ScreenState& state, ReportContext& context) {
  if (!Ask(state, context,
           "Welches Jahr  soll ausgegeben werden    :    ", FormatInteger(state.todayYear))) {
    return;
  }
  context.periodYear = ReadScreenText(state, kRow, 55, 58);
}

}  // namespace horalis
