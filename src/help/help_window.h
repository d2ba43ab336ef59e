// The help window of the main mask (F3): a framed window with the help text, 17 lines at
// a time, scrolled with the cursor keys and PgUp/PgDn, closed with Esc. The mask comes
// back exactly as it was.
#pragma once

#include <span>
#include <string>

#include "screen/screen_state.h"

namespace horalis {

void HelpWindow(ScreenState& state);
// The same window for another text: lines 1 to the end (entry 0 is unused), at most 50
// characters each.
void HelpWindow(ScreenState& state, std::span<const std::string> text);

}  // namespace horalis
