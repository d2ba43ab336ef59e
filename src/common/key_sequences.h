// The escape sequences that today's terminals send for the keys of the PC keyboard, and
// the keys they are: xterm and its kin (VTE, konsole, kitty, alacritty), rxvt, the Linux
// console, GNU screen and tmux, in both cursor-key modes and with the numeric keypad in
// application mode. A key works by these even where TERM names a terminal whose
// description lacks it.
#pragma once

#include <cstdint>
#include <vector>

#include "common/key_decoder.h"

namespace horalis {

const std::vector<KeySequence>& CommonKeySequences();

// The keys of the cursor block (arrows, Home, End, PgUp, PgDn, Insert, Delete): with
// Shift they are the same keys, as on the PC.
bool IsCursorBlockKey(std::uint8_t scanCode);

}  // namespace horalis
