// The parameter screen (F6 on the main mask): the 17 settings of the parameter record,
// edited in place inside the main mask's frame. F2 stores them, F5 leaves without storing,
// F7 asks "Sichern ?" and leaves. The main mask comes back exactly as it was.
#pragma once

#include <array>

#include "core/parameter_record.h"
#include "screen/screen_state.h"

namespace horalis {

struct ParameterField {
  int row;
  const char* label;  // 23 characters, from column 6; the value starts in column 29
  int width;
  const char* unit;  // written after the value
  ParameterSlot slot;
  int separator;  // the cell of the decimal point or colon, skipped by the cursor; 0: none
};

inline constexpr int kParameterFieldCount = 17;
inline constexpr int kParameterValueColumn = 29;

extern const std::array<ParameterField, kParameterFieldCount + 1> kParameterFieldTable;

// Runs the screen; returns with LastKey holding the scan code of F5 or F7.
void EditParameters(ScreenState& state, ParameterRecord& parameters);

// Draws the screen from the parameter record in memory.
void DrawParameterMask(ScreenState& state, const ParameterRecord& parameters);

// Reads the 17 fields back into the record and writes the parameter file. False, with a
// message on the help line and the record as it was, when the parameter file's directory
// is locked by another running program.
bool SaveParameters(ScreenState& state, ParameterRecord& parameters);

// Fills the help lines with those of the parameter screen and shows the active field's.
void ShowParameterHelp(ScreenState& state);

}  // namespace horalis
