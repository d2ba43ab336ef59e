// The sick days of a year, as the sick-day overview lists and counts them: the slots of a
// sick status saved under the current password. A sick day under another password is
// neither listed nor counted; it only shows that such days were met.
#pragma once

#include <string_view>
#include <vector>

#include "core/parameter_record.h"
#include "core/year_reading.h"

namespace horalis {

struct SickDay {
  int month = 0;  // 1-12
  int day = 0;    // 1-31
};

struct SickDayYear {
  std::vector<SickDay> days;          // in date order
  bool foreignPassword = false;       // a sick day under another password was met
  std::vector<int> unreadableMonths;  // left out: the file is there but cannot be read
  bool complete = true;               // false when `goOn` stopped the reading
};

// Reads the year's month files (ScanYear); each sick day counted is told to `watch` as soon
// as its slot is read.
SickDayYear ReadSickDays(std::string_view yearText, const ParameterRecord& parameters,
                         const YearWatch<SickDay>& watch = {});

}  // namespace horalis
