// The help window of the main mask (F3): a framed window with the help text, 17 lines at
// a time, scrolled with the cursor keys and PgUp/PgDn, closed with Esc. The mask comes
// back exactly as it was.
#pragma once

#include "screen/screen_state.h"

namespace horalis {

void HelpWindow(ScreenState& state);

}  // namespace horalis
