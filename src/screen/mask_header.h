// The header bar on row 2 (title and version) that the main mask, the password screen and
// the account's pages share.
#pragma once

#include <string_view>

#include "screen/screen_state.h"

namespace horalis {

// The version the bar shows is part of the mask as the DOS program drew it, not this
// program's own version (that one is the build's, printed by --version).
inline constexpr std::string_view kDescribedScreenVersion = "V 1.3";

void DrawMaskHeader(ScreenState& state);

}  // namespace horalis
