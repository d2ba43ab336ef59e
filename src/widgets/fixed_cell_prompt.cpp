#include "widgets/fixed_cell_prompt.h"

#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "screen/typed_keys.h"

namespace horalis {

PromptResult EditFixedCells(ScreenState& state, int firstColumn, int row, int cells) {
  Console& console = state.console;
  console.GoTo(firstColumn, row);
  for (;;) {
    SetAttributeRun(state, firstColumn, row, cells, kAttrHighlight);
    const KeyPress key = ReadKeyPress(state.platform).UpCased();
    if (key.IsGlyph()) {
      // A glyph such as "♪" is typed like any character, never taken for Enter or Esc.
      console.WriteGlyph(key.Code());
    } else if (key.IsControl(kEsc)) {
      return {PromptEnd::kCancelled, key};
    } else if (key.IsExtended()) {
      // Only Right and Left mean anything.
      if (key.IsScanCode(scan::kRight)) console.GoTo(console.WhereX() + 1, console.WhereY());
      if (key.IsScanCode(scan::kLeft)) console.GoTo(console.WhereX() - 1, console.WhereY());
    } else {
      // Enter moves the cursor to the first column, which no longer matters: the entry ends.
      console.Write(key.Code());
    }
    SetAttributeRun(state, firstColumn, row, cells, kAttrHighlight);
    if (console.WhereX() == firstColumn + cells)
      console.GoTo(firstColumn + cells - 1, console.WhereY());
    if (console.WhereX() == firstColumn - 1) console.GoTo(firstColumn, console.WhereY());
    if (key.IsControl(kEnter)) return {PromptEnd::kConfirmed, key};
  }
}

}  // namespace horalis
