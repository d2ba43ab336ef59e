// The main mask: the day-entry screen with its 11 fields, header, frame, labels and key
// bar; the status legend shown while the status field is active; the help line of the
// active field. The mask keeps no copy of the typed values: the day operations read them
// back from the cells of the field table.
#pragma once

#include <array>

#include "settings/settings_state.h"

namespace horalis {

struct MainField {
  int row = 0;
  int column = 0;
  int width = 0;
};

inline constexpr int kMainFieldCount = 11;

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

inline constexpr int kOvertimeRow = 13;
inline constexpr int kOvertimeColumn = 21;
inline constexpr int kMessageRow = 21;
inline constexpr int kHelpRow = 22;
inline constexpr int kKeyBarRow = 24;

// The header bar on row 2 (title and version), shared with the password screen.
void DrawMaskHeader(ScreenState& state);

// Reads the system date, clears the active window and draws the whole mask with today's
// date and the times of the last-times file; leaves the whole screen as the window.
void DrawMainMask(SettingsState& state);

// Shows the cursor and writes the legend of the status codes into columns 29-78 from row
// 4; the legend window stays active.
void ShowStatusLegend(SettingsState& state);

// Fills the help lines and shows the one of the active field on row 22.
void ShowFieldHelp(ScreenState& state);

}  // namespace horalis
