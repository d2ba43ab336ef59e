// Where the main mask keeps its values. The mask has no edit buffers: the editor types
// into these cells and the day operations read them back from here.
#pragma once

#include <array>
#include <cstddef>

namespace horalis {

struct MainField {
  int row = 0;
  int column = 0;
  int width = 0;
};

inline constexpr int kMainFieldCount = 11;

// The numbers of the fields in MainFieldTable.
inline constexpr int kDayField = 1;
inline constexpr int kMonthField = 2;
inline constexpr int kYearField = 3;
inline constexpr int kArrivalField = 4;
inline constexpr int kLeaveField = 5;
inline constexpr int kStatusField = 6;
inline constexpr int kFirstRemarkField = 7;

// Fields 1-11 in cycle order (entry 0 is unused): day, month, year, arrival, leave,
// status, five remark lines.
inline constexpr std::array<MainField, kMainFieldCount + 1> kMainFieldTable = {{
    {0, 0, 0},
    {5, 21, 2},
    {6, 21, 2},
    {7, 21, 4},
    {9, 21, 5},
    {10, 21, 5},
    {12, 21, 1},
    {16, 21, 52},
    {17, 21, 52},
    {18, 21, 52},
    {19, 21, 52},
    {20, 21, 52},
}};

// The cells of the direct overtime, HHH:D, which are no field of their own.
inline constexpr int kOvertimeRow = 13;
inline constexpr int kOvertimeColumn = 21;
inline constexpr int kOvertimeCells = 5;
inline constexpr int kMessageRow = 21;

constexpr const MainField& MainFieldAt(int number) {
  return kMainFieldTable[static_cast<std::size_t>(number)];
}
inline constexpr int kHelpRow = 22;
inline constexpr int kKeyBarRow = 24;

}  // namespace horalis
