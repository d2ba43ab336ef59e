// What the terminal's description (terminfo, through curses) says about its keyboard: the
// sequences of its function and cursor keys. Needs curses to have been set up on the
// terminal.
#pragma once

#include <vector>

#include "platform/terminal/key_decoder.h"

namespace horalis {

std::vector<KeySequence> TerminfoKeySequences();

}  // namespace horalis
