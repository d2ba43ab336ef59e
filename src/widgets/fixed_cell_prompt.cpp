#include "widgets/fixed_cell_prompt.h"

#include "common/cp437.h"
#include "common/keys.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"

namespace horalis {

PromptEnd EditFixedCells(ScreenState& state, int firstColumn, int row, int cells) {
  Console& console = state.console;
  console.GoTo(firstColumn, row);
  do {
    SetAttributeRun(state, firstColumn, row, cells, kAttrHighlight);
    state.lastKey = UpCase(state.platform.ReadKey());
    if (state.platform.LastKeyIsGlyph()) {
      // A glyph such as "♪" is typed like any character, never taken for Enter or Esc.
      console.WriteGlyph(state.lastKey);
      state.lastKey = kKeyHandled;
    } else if (state.lastKey == kEsc) {
      return PromptEnd::kCancelled;
    } else if (state.lastKey == 0) {
      // The second code of an extended key is read; only Right and Left mean anything.
      state.lastKey = state.platform.ReadKey();
      if (state.lastKey == scan::kRight) console.GoTo(console.WhereX() + 1, console.WhereY());
      if (state.lastKey == scan::kLeft) console.GoTo(console.WhereX() - 1, console.WhereY());
    } else {
      // Enter moves the cursor to the first column, which no longer matters: the entry ends.
      console.Write(state.lastKey);
    }
    SetAttributeRun(state, firstColumn, row, cells, kAttrHighlight);
    if (console.WhereX() == firstColumn + cells)
      console.GoTo(firstColumn + cells - 1, console.WhereY());
    if (console.WhereX() == firstColumn - 1) console.GoTo(firstColumn, console.WhereY());
  } while (state.lastKey != kEnter);
  return PromptEnd::kConfirmed;
}

}  // namespace horalis
