#include "widgets/fixed_cell_prompt.h"

#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "screen/typed_keys.h"

namespace horalis {
namespace {

// The column of the separator's cell; 0 when there is none.
int SeparatorColumn(int firstColumn, CellSeparator separator) {
  return separator.cell == 0 ? 0 : firstColumn + separator.cell - 1;
}

// The cursor never rests on the separator: it is moved on in the direction it was going.
void PassSeparator(Console& console, int separatorColumn, int direction) {
  if (separatorColumn != 0 && console.WhereX() == separatorColumn)
    console.GoTo(separatorColumn + direction, console.WhereY());
}

}  // namespace

PromptResult EditFixedCells(ScreenState& state, int firstColumn, int row, int cells,
                            CellSeparator separator) {
  Console& console = state.console;
  const int separatorColumn = SeparatorColumn(firstColumn, separator);
  console.GoTo(firstColumn, row);
  for (;;) {
    SetAttributeRun(state, firstColumn, row, cells, kAttrHighlight);
    const KeyPress key = ReadKeyPress(state.platform).UpCased();
    if (key.IsGlyph()) {
      // A glyph such as "♪" is typed like any character, never taken for Enter or Esc.
      console.WriteGlyph(key.Code());
      PassSeparator(console, separatorColumn, +1);
    } else if (key.IsControl(kEsc)) {
      return {PromptEnd::kCancelled, key};
    } else if (key.IsExtended()) {
      // Only Right and Left mean anything.
      if (key.IsScanCode(scan::kRight)) {
        console.GoTo(console.WhereX() + 1, console.WhereY());
        PassSeparator(console, separatorColumn, +1);
      }
      if (key.IsScanCode(scan::kLeft)) {
        console.GoTo(console.WhereX() - 1, console.WhereY());
        PassSeparator(console, separatorColumn, -1);
      }
    } else if (separatorColumn != 0 && key.IsCharacter(separator.character) &&
               console.WhereX() == separatorColumn + 1) {
      // "012:5" typed with its colon: the colon was passed over already.
    } else {
      // Enter moves the cursor to the first column, which no longer matters: the entry ends.
      console.Write(key.Code());
      PassSeparator(console, separatorColumn, +1);
    }
    SetAttributeRun(state, firstColumn, row, cells, kAttrHighlight);
    if (console.WhereX() == firstColumn + cells)
      console.GoTo(firstColumn + cells - 1, console.WhereY());
    if (console.WhereX() == firstColumn - 1) console.GoTo(firstColumn, console.WhereY());
    if (key.IsControl(kEnter)) return {PromptEnd::kConfirmed, key};
  }
}

}  // namespace horalis
