// Operations of the main mask whose own layers are still to be built. Each is replaced by
// the real one, with the same name, when it lands; until then the key does nothing.
#pragma once

#include "settings/settings_state.h"

namespace horalis {

inline void OutputMenu(SettingsState&) {}

}  // namespace horalis
