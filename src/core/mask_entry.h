// The values of a day as the main mask shows them (its cells, read back as text), and the
// checks that a day must pass before it is stored.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/day_record.h"

namespace horalis {

struct MaskEntry {
  std::string dayText;          // row 5, columns 21-22
  std::string monthNumberText;  // row 6, columns 21-22
  std::string monthText;        // row 6, columns 21-23: the month and the blank behind it
  std::string yearText;         // row 7, columns 21-24
  std::string arrival;          // row 9, columns 21-25
  std::string leave;            // row 10, columns 21-25
  std::string status;           // row 12, column 21
  std::string overtime;         // row 13, columns 21-25
  std::array<std::string, kRemarkLines> remarks;  // rows 16-20, the first 52 columns

  long Day() const;
  long Month() const;
  std::string FileName() const;
};

// The message of highest priority among the checks that fail, or nothing when the day
// may be stored.
std::optional<std::string> RejectionMessage(const MaskEntry& entry, std::string_view statusCodes);

// The message of the first failing date check, as the look-up gives it.
std::optional<std::string> DateRangeMessage(const MaskEntry& entry);

// Shown when the year or month would name a file outside the current directory.
inline constexpr char kUnsafeNameMessage[] = "Jahreseingabe ist falsch !";

}  // namespace horalis
