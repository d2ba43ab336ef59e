/*
 * The screen itself is the input buffer here: Ask writes the proposal into cells, lets the user
 * edit them in place, and AskMonth and AskYear then read the typed characters back by column.
 * Question length, first cell and read columns therefore have to change together.
 * MonthFileReadable turns the file check into a yes or a timed message.
 */
#include "reports/period_prompt.h"

#include <string>

#include "common/cp437.h"
#include "common/numbers.h"
#include "reports/report_screen.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "widgets/fixed_cell_prompt.h"

namespace horalis {
namespace {

constexpr int kRow = 6;
// Both questions are 45 characters long and start at column 10, so the proposal written straight
// after them begins at column 55.
constexpr int kFirstCell = 55;

// Asks with the question and the proposal; false when the user pressed Esc.
bool Ask(ScreenState& state, std::string_view question, const std::string& proposal) {
  const int cells = static_cast<int>(proposal.size());
  ClearArea(state, 2, 3, 79, 22);
  SetMaskColours(state);
  SetCursorVisible(state, false);
  WriteAt(state, 10, kRow, question);
  state.console.Write(proposal);
  SetCursorVisible(state, true);
  WriteAt(state, 2, 24, "Abbruch mit ESC .");
  if (EditFixedCells(state, kFirstCell, kRow, cells).end == PromptEnd::kCancelled) return false;
  SetAttributeRun(state, kFirstCell, kRow, cells, kAttrNormal);
  SetCursorVisible(state, true);
  return true;
}

}  // namespace

std::optional<ReportPeriod> AskMonth(ScreenState& state, const CalendarDate& today) {
  const std::string proposal = TwoDigits(today.month) + "." + FormatInteger(today.year);
  if (!Ask(state, "Welcher Monat soll ausgegeben werden    :    ", proposal)) return std::nullopt;
  ReportPeriod period;
  // For 03.1995 the month stands in columns 55 and 56, the point in 57 and the year in 58 to 61;
  // the name turns them round to 1995.03.
  period.month = ReadScreenText(state, kRow, 55, 56);
  period.year = ReadScreenText(state, kRow, 58, 61);
  period.name = (period.year + "." + period.month).substr(0, 20);
  return period;
}

bool MonthFileReadable(ScreenState& state, std::string_view periodName) {
  SetCursorVisible(state, false);
  switch (ReportFileAccess(periodName)) {
    case MonthFileAccess::kReadable:
      return true;
    case MonthFileAccess::kMissing:
      ShowMissingFile(state);
      return false;
    case MonthFileAccess::kUnreadable:
      ShowUnreadableFile(state, periodName);
      return false;
  }
  // Reached only by a value outside the three cases, which counts as not readable.
  return false;
}

std::optional<ReportPeriod> AskYear(ScreenState& state, const CalendarDate& today) {
  if (!Ask(state, "Welches Jahr  soll ausgegeben werden    :    ", FormatInteger(today.year))) {
    return std::nullopt;
  }
  ReportPeriod period;
  period.year = ReadScreenText(state, kRow, 55, 58);
  return period;
}

}  // namespace horalis
