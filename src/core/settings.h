// The settings in force while the program runs: the parameter record, and the times of the
// last-times file as found at start (they are not updated while the program runs, so the
// mask always offers the times that were in the file at start).
#pragma once

#include <string>

#include "core/parameter_record.h"

namespace horalis {

struct Settings {
  ParameterRecord parameterRecord;
  std::string lastArrival;
  std::string lastLeave;
};

}  // namespace horalis
