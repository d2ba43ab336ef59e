// The whole program state: every program-wide value under its own name, in three parts
// (the screen, the settings, the day buffer). Owned by main, or by a test; there are no
// globals. A routine takes the part it needs; the masks and reports, which need several,
// take the program. What only one screen needs (a field cursor, a message, the main
// mask's last look-up) is that screen's own state and not kept here.
#pragma once

#include "core/day_record.h"
#include "core/settings.h"
#include "platform/platform.h"
#include "screen/screen_state.h"

namespace horalis {

struct Program {
  explicit Program(Platform& platform) : screen(platform) {}

  ScreenState screen;
  Settings settings;
  // The one record buffer through which every month-file read and write goes.
  DayRecord dayBuffer;
};

}  // namespace horalis
