// Writing to the terminal: every byte, or a clear failure.
#pragma once

#include <string>

namespace horalis {

// Writes all of `bytes` to `descriptor`, waiting up to a second for room each time the
// terminal takes no more; false when it does not take them all (then it is gone or hangs).
bool WriteToTerminal(int descriptor, const std::string& bytes);

}  // namespace horalis
