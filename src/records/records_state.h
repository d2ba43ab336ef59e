// The day records' part of the program state: the one record buffer through which every
// month-file read and write goes.
#pragma once

#include <optional>
#include <string>

#include "records/day_record.h"
#include "settings/settings_state.h"

namespace horalis {

// What the main mask showed at one moment: its date fields, and the cells of the fields
// below them (times, status, overtime, remarks).
struct MaskSnapshot {
  std::string date;
  std::string dayFields;
};

struct RecordsState : SettingsState {
  using SettingsState::SettingsState;

  DayRecord dayBuffer;
  // The mask after the last look-up, F1 or save; nothing before the first one.
  std::optional<MaskSnapshot> lookedUpMask;
};

}  // namespace horalis
