// The main mask's values read back from its cells.
#pragma once

#include "core/mask_entry.h"
#include "screen/screen_state.h"

namespace horalis {

MaskEntry ReadMaskEntry(const ScreenState& state);

}  // namespace horalis
