// The header bar on row 2 (title and version) that the main mask, the password screen and
// the account's pages share.
#pragma once

#include "screen/screen_state.h"

namespace horalis {

void DrawMaskHeader(ScreenState& state);

}  // namespace horalis
