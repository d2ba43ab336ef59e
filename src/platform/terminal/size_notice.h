// The notice shown instead of the screen while the terminal is smaller than 80 x 25.
#pragma once

#include <string>
#include <vector>

namespace horalis {

// True when a terminal of this size can show the whole screen.
bool TerminalFitsScreen(int columns, int rows);

// The notice for a terminal of this size as UTF-8 lines, word-wrapped to `columns`.
std::vector<std::string> TooSmallNotice(int columns, int rows);

}  // namespace horalis
