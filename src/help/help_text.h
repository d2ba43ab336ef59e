// The help text of the help window: 170 lines of at most 50 characters, built into the
// program. Lines 91 to 170 are blank.
#pragma once

#include <array>
#include <string>

namespace horalis {

inline constexpr int kHelpTextLines = 170;

// Lines 1 to 170 in code page 437 (entry 0 is unused).
const std::array<std::string, kHelpTextLines + 1>& HelpText();

}  // namespace horalis
