// The terminal's size in columns and rows.
#pragma once

#include <utility>

namespace horalis {

// What the terminal of `output` (else of `input`) says; where neither can tell, the
// environment's COLUMNS and LINES, and then the loaded description's cols and lines.
std::pair<int, int> TerminalSize(int output, int input);

}  // namespace horalis
