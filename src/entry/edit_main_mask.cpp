#include "entry/edit_main_mask.h"

#include "entry/main_mask.h"
#include "platform/platform.h"
#include "screen/screen_text.h"

namespace horalis {

void EditMainMask(SettingsState& state) {
  // Until the field editor is built this editor only knows F10; every other key is ignored.
  SetCursorVisible(state, true);
  state.console.GoTo(kMainFieldTable[1].column, kMainFieldTable[1].row);
  for (;;) {
    if (state.platform.ReadKey() == 0 && state.platform.ReadKey() == scan::kF10) break;
  }
  state.maskResult = kEndProgram;
}

}  // namespace horalis
