// Month files for report tests, written byte by byte after the record layout, so that a
// fault in saving cannot hide a fault in reporting.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "support/default_password.h"

namespace horalis::testing {

struct StoredDay {
  int slot = 1;
  std::string dayMark;  // empty: the slot number as two digits
  std::string arrival = "07:00";
  std::string leave = "16:00";
  std::string status = "0";
  std::string overtime = "     ";
  std::vector<std::string> remarks;  // up to five lines, each padded to 52 blanks
  std::string password{kDefaultPassword};
};

// A month file of `records` records (41 for a complete file): filler records ("##",
// 00:00, status 0) carrying `fillerPassword`, and the given days in their slots.
void WriteMonthFile(const std::string& name, const std::vector<StoredDay>& days,
                    const std::string& fillerPassword = std::string(kDefaultPassword),
                    int records = 41);

// A saved day, a note, an empty slot as a report sees them.
StoredDay Worked(int slot, std::string arrival = "07:00", std::string leave = "16:00",
                 std::string status = "0");
StoredDay Note(int slot, std::vector<std::string> remarks, std::string status = "0");

}  // namespace horalis::testing
