// What the terminal's description (terminfo) says about its keyboard: the sequences of its
// function and cursor keys. Needs a loaded TerminalDescription.
#pragma once

#include <vector>

#include "common/key_decoder.h"

namespace horalis {

std::vector<KeySequence> TerminfoKeySequences();

}  // namespace horalis
