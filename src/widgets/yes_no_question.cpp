#include "widgets/yes_no_question.h"

#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "screen/typed_keys.h"

namespace horalis {

Answer AskYesNo(ScreenState& state, int column, int row, std::string_view question) {
  constexpr int kAlertCells = 25;
  Console& console = state.console;
  console.Window(1, 1, kScreenColumns, kScreenRows);
  console.GoTo(column, row);
  console.Write(question);
  SetAttributeRun(state, column, row, kAlertCells, kAttrAlert);
  for (;;) {
    const KeyPress key = ReadKeyPress(state.platform).UpCased();
    if (key.IsCharacter('J')) return Answer::kYes;
    if (key.IsCharacter('N')) return Answer::kNo;
  }
}

}  // namespace horalis
