// The settings layer's part of the program state: the parameter record in force and the
// times of the last-times file as found at start (they are not updated while the program
// runs, so the mask always offers the times that were in the file at start).
#pragma once

#include <string>

#include "screen/screen_state.h"
#include "settings/parameter_record.h"

namespace horalis {

struct SettingsState : ScreenState {
  using ScreenState::ScreenState;

  ParameterRecord parameterRecord;
  std::string lastArrival;
  std::string lastLeave;
};

}  // namespace horalis
