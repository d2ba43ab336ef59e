// The day records' part of the program state: the one record buffer through which every
// month-file read and write goes.
#pragma once

#include "records/day_record.h"
#include "settings/settings_state.h"

namespace horalis {

struct RecordsState : SettingsState {
  using SettingsState::SettingsState;

  DayRecord dayBuffer;
};

}  // namespace horalis
