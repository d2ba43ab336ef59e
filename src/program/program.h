// The whole program state: every program-wide value under its own name, in two parts (the
// screen and the settings). Owned by main, or by a test; there are no globals. A routine
// takes the part it needs; the masks and reports, which need several, take the program.
// What only one screen needs (a field cursor, a message, the main mask's last look-up) is
// that screen's own state and not kept here; a day read or written is a value the core
// returns, not a buffer shared by every operation.
#pragma once

#include "core/settings.h"
#include "platform/platform.h"
#include "screen/screen_state.h"

namespace horalis {

struct Program {
  explicit Program(Platform& platform) : screen(platform) {}

  ScreenState screen;
  Settings settings;
};

}  // namespace horalis
