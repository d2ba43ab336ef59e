#include "reports/report_screen.h"

#include "core/month_file.h"
#include "screen/screen_text.h"
#include "screen/typed_keys.h"

namespace horalis {

void WriteAt(ScreenState& state, int column, int row, std::string_view text) {
  state.console.Window(1, 1, kScreenColumns, kScreenRows);
  state.console.GoTo(column, row);
  state.console.Write(text);
}

void ClearArea(ScreenState& state, int left, int top, int right, int bottom) {
  SetMaskColours(state);
  state.console.Window(left, top, right, bottom);
  state.console.ClearWindow();
  state.console.Window(1, 1, kScreenColumns, kScreenRows);
}

void WaitForAnswerKey(ScreenState& state) {
  // A function or cursor key answers once: its second code is taken with it, so that it
  // does not reach the screen that follows as a typed character.
  ReadKeyPress(state.platform);
}

void ShowMissingFile(ScreenState& state) {
  WriteAt(state, 10, 10, "Diese Datei ist nicht vorhanden !");
  state.platform.Delay(3000);
}

bool EscPressed(ScreenState& state) {
  if (!state.platform.KeyPressed()) return false;
  return ReadKeyPress(state.platform).IsControl(kEsc);
}

void ShowUnreadableFile(ScreenState& state, std::string_view name) {
  WriteAt(state, 10, 10, UnreadableFileMessage(name));
  state.platform.Delay(3000);
}

}  // namespace horalis
