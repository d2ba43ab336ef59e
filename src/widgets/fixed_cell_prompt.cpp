#include "widgets/fixed_cell_prompt.h"

#include <algorithm>

#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "screen/typed_keys.h"

namespace horalis {
namespace {

// Where the separators stand on the row.
class Separators {
 public:
  Separators(int firstColumn, std::span<const CellSeparator> separators)
      : firstColumn_(firstColumn), separators_(separators) {}

  bool At(int column) const {
    return std::any_of(separators_.begin(), separators_.end(), [&](const CellSeparator& s) {
      return s.cell != 0 && column == firstColumn_ + s.cell - 1;
    });
  }

  // The separator typed on the cell right after its own: it was passed over already.
  bool PassedOver(int column, const KeyPress& key) const {
    return std::any_of(separators_.begin(), separators_.end(), [&](const CellSeparator& s) {
      return s.cell != 0 && key.IsCharacter(s.character) && column == firstColumn_ + s.cell;
    });
  }

  // The cursor never rests on a separator: it is moved on in the direction it was going.
  void Pass(Console& console, int direction) const {
    while (At(console.WhereX()))
      console.GoTo(console.WhereX() + direction, console.WhereY());
  }

 private:
  int firstColumn_;
  std::span<const CellSeparator> separators_;
};

}  // namespace

PromptResult EditFixedCells(ScreenState& state, int firstColumn, int row, int cells,
                            std::span<const CellSeparator> separators) {
  Console& console = state.console;
  const Separators passed(firstColumn, separators);
  console.GoTo(firstColumn, row);
  for (;;) {
    SetAttributeRun(state, firstColumn, row, cells, kAttrHighlight);
    const KeyPress key = ReadKeyPress(state.platform).UpCased();
    if (key.IsGlyph()) {
      // A glyph such as "♪" is typed like any character, never taken for Enter or Esc.
      console.WriteGlyph(key.Code());
      passed.Pass(console, +1);
    } else if (key.IsControl(kEsc)) {
      return {PromptEnd::kCancelled, key};
    } else if (key.IsExtended()) {
      // Only Right and Left mean anything.
      if (key.IsScanCode(scan::kRight)) {
        console.GoTo(console.WhereX() + 1, console.WhereY());
        passed.Pass(console, +1);
      }
      if (key.IsScanCode(scan::kLeft)) {
        console.GoTo(console.WhereX() - 1, console.WhereY());
        passed.Pass(console, -1);
      }
    } else if (passed.PassedOver(console.WhereX(), key)) {
      // "012:5" typed with its colon, "01.07.2025" with its dots: passed over already.
    } else {
      // Enter moves the cursor to the first column, which no longer matters: the entry ends.
      console.Write(key.Code());
      passed.Pass(console, +1);
    }
    SetAttributeRun(state, firstColumn, row, cells, kAttrHighlight);
    if (console.WhereX() == firstColumn + cells)
      console.GoTo(firstColumn + cells - 1, console.WhereY());
    if (console.WhereX() == firstColumn - 1) console.GoTo(firstColumn, console.WhereY());
    if (key.IsControl(kEnter)) return {PromptEnd::kConfirmed, key};
  }
}

PromptResult EditFixedCells(ScreenState& state, int firstColumn, int row, int cells,
                            CellSeparator separator) {
  return EditFixedCells(state, firstColumn, row, cells,
                        std::span<const CellSeparator>(&separator, 1));
}

}  // namespace horalis
