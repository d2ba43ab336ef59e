// Key scripts for the day operations of the main mask, shared by the tests of this folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "month_bytes.h"
#include "support/scenario.h"

namespace horalis::testing {

// The date every scenario of this folder starts on: the mask shows 05.03.1995.
inline const CalendarDate kToday{1995, 3, 5};
inline constexpr char kMonthFile[] = "1995.03";
// horalis1.dat as StartInMask writes it.
inline constexpr char kStartTimes[] = "07:00\r\n15:12\r\n";

// A day typed into the mask, month 03 and year 1995.
struct DayEntry {
  std::string day;            // the two characters of the day field
  std::string arrival;        // four digits typed into the arrival field: "0800"
  std::string leave;          // likewise
  std::string status = "0";   // the status character
  std::string overtime = "";  // status 8: the five characters typed into the overtime entry
  std::string remark = "";    // the first remark line (UTF-8), typed out to all 52 cells
};

// From anywhere in the mask: F1, the day, month 03, year 1995, the times, the status and
// the first remark line; the editor ends in the second remark line.
void EnterDay(Scenario& s, const DayEntry& day);

// "0800" as it stands in a time field: "08:00".
std::string TimeText(std::string_view digits);

// The record that F2 stores for the entry (remark lines 2-5 blank).
RecordTexts SavedRecord(const DayEntry& day);

// Fills the message row (row 21) with '?' in the normal colours, so that only a message
// written afterwards can stand there.
void WipeMessageRow(Scenario& s);

// What columns 6-55 of the message row show for a message.
std::string MessageCells(std::string message);

}  // namespace horalis::testing
