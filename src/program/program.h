// The whole program state: every program-wide value under its own name, in two parts (the
// screen and the settings) and the main mask's memory of its last look-up. Owned by main, or by a
// test; there are no globals. A routine takes the part it needs; the masks and reports, which need
// several, take the program.
#pragma once

#include <optional>
#include <string>

#include "core/settings.h"
#include "platform/platform.h"
#include "screen/screen_state.h"

namespace horalis {

// What the main mask showed at one moment: its date fields, and the cells of the fields
// below them (times, status, overtime, remarks).
struct MaskSnapshot {
  std::string date;
  std::string dayFields;
};

struct Program {
  explicit Program(Platform& platform) : screen(platform) {}

  ScreenState screen;
  Settings settings;
  // The mask after the last look-up, F1 or save; nothing before the first one.
  std::optional<MaskSnapshot> lookedUpMask;
};

}  // namespace horalis
