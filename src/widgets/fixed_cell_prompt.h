// The entry of a few fixed cells, as the password creation, the direct overtime and the
// period prompts take it: typed characters overwrite the cells, Right and Left move the
// cursor, the cursor never leaves the cells, Enter ends the entry and Esc cancels it. What
// stands in the cells is the value; the caller reads it back. Cells with a separator (the
// colon of the direct overtime, the dots of a date) are passed over as the time fields pass
// their colon.
#pragma once

#include <cstdint>
#include <span>

#include "common/keys.h"
#include "screen/screen_state.h"

namespace horalis {

enum class PromptEnd { kConfirmed, kCancelled };  // by Enter, by Esc

// How the entry ended, and the key that ended it (Enter or Esc): the key a caller leaves
// for the screen that called it.
struct PromptResult {
  PromptEnd end = PromptEnd::kConfirmed;
  KeyPress key;
};

// A cell inside the entry that holds a separator: the cursor never rests on it, and the
// separator typed on the cell after it is taken as the one passed over, not written.
struct CellSeparator {
  int cell = 0;  // 1 = the first cell; 0: none
  std::uint8_t character = 0;
};

// The dots of a date typed as TT.MM.JJJJ in ten cells.
inline constexpr CellSeparator kDateSeparators[] = {{3, '.'}, {6, '.'}};

// Runs the entry with the cursor starting on the first cell; the cells are highlighted
// while it runs.
PromptResult EditFixedCells(ScreenState& state, int firstColumn, int row, int cells,
                            std::span<const CellSeparator> separators);
// With one separator, or none.
PromptResult EditFixedCells(ScreenState& state, int firstColumn, int row, int cells,
                            CellSeparator separator = {});

}  // namespace horalis
