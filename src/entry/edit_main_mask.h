// The editor of the main mask: field navigation, typing and the function keys.
#pragma once

#include "settings/settings_state.h"

namespace horalis {

// Runs the mask until F10 and sets MaskResult (999: end the program, 2: start afresh).
void EditMainMask(SettingsState& state);

}  // namespace horalis
