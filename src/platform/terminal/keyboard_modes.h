// The terminal modes under which the keys arrive as on a PC keyboard: every key at once,
// without echo, Enter as CR, Ctrl-S, Ctrl-Q, Ctrl-V and Ctrl-O as their characters (no
// flow control, no literal-next or discard), all eight bits of a byte. Ctrl-C and Ctrl-Z
// keep their signals: the program ends in order, or is suspended.
#pragma once

#include <termios.h>

namespace horalis {

termios KeyboardModes(termios modes);

}  // namespace horalis
