// A day as typed into the main mask, every text exactly as typed and unchecked, and the
// checks that a day must pass before it is stored.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/day_record.h"

namespace horalis {

struct MaskEntry {
  std::string dayText;  // the day of the month, two characters
  // The month as a stored day keeps it: three characters, the month's two and the one after
  // them (normally a blank), all three stored with the day; the file is named by the first
  // two.
  std::string monthText;
  std::string yearText;  // four characters
  std::string arrival;   // the arrival time, HH:MM
  std::string leave;     // the leave time, HH:MM
  std::string status;    // the status code, one character
  std::string overtime;  // overtime entered directly, HHH:D; blanks when there is none
  std::array<std::string, kRemarkLines> remarks;  // the remark lines, 52 characters each

  // The day and the month as numbers, 0 when they do not convert.
  long Day() const;
  long Month() const;
  std::string FileName() const;
};

// The message of highest priority among the checks that fail, or nothing when the day
// may be stored. Beyond the ranges of the look-up, a day is stored only under a year of
// the calendar and only on a day its month has (no 31.02., 29.02. only in a leap year).
std::optional<std::string> RejectionMessage(const MaskEntry& entry, std::string_view statusCodes);

// The message of the first failing date check, as the look-up gives it: the month 1-12
// and the day 1-31, so that a day stored before on a day its month has not can still be
// looked up and deleted.
std::optional<std::string> DateRangeMessage(const MaskEntry& entry);

// A year that is not four digits, or is 0000.
inline constexpr char kWrongYearMessage[] = "Jahreseingabe ist falsch !";

// Shown when the year or month would name a file outside the current directory.
inline constexpr const char* kUnsafeNameMessage = kWrongYearMessage;

}  // namespace horalis
