// The key bar on row 24 of the account's pages, in the main mask's look: each key's name
// white on blue, its label highlighted behind it.
#pragma once

#include <initializer_list>
#include <string_view>

#include "screen/screen_state.h"

namespace horalis {

struct KeyLabel {
  std::string_view key;    // "F2", "ESC"
  std::string_view label;  // code page 437
};

// Writes the keys one after the other with a blank between two of them, the rest of the
// row blank.
void DrawKeyBar(ScreenState& state, std::initializer_list<KeyLabel> keys);

// The row blank, while something else (a printout) has the keys.
void ClearKeyBar(ScreenState& state);

}  // namespace horalis
