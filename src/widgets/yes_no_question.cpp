#include "widgets/yes_no_question.h"

#include "common/cp437.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"

namespace horalis {

std::uint8_t AskYesNo(ScreenState& state, int column, int row, std::string_view question) {
  constexpr int kAlertCells = 25;
  Console& console = state.console;
  console.Window(1, 1, kScreenColumns, kScreenRows);
  console.GoTo(column, row);
  console.Write(question);
  SetAttributeRun(state, column, row, kAlertCells, kAttrAlert);
  do {
    state.answerKey = UpCase(state.platform.ReadKey());
  } while (state.answerKey != 'J' && state.answerKey != 'N');
  return state.answerKey;
}

}  // namespace horalis
