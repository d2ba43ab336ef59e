// The entry of a few fixed cells, as the password creation, the direct overtime and the
// period prompts take it: typed characters overwrite the cells, Right and Left move the
// cursor, the cursor never leaves the cells, Enter ends the entry and Esc cancels it. What
// stands in the cells is the value; the caller reads it back.
#pragma once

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

// Runs the entry with the cursor starting on the first cell; the cells are highlighted
// while it runs.
PromptResult EditFixedCells(ScreenState& state, int firstColumn, int row, int cells);

}  // namespace horalis
