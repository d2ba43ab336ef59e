// The parameter screen (F6 on the main mask): the 17 settings of the parameter record,
// edited in place inside the main mask's frame. F2 stores them, F5 leaves without storing,
// F7 asks "Sichern ?" and leaves. The main mask comes back exactly as it was.
//
// The screen keeps its own field cursor while it runs; it leaves nothing behind for the
// main mask but the record and the file it stored.
#pragma once

#include <array>
#include <string>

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

// Runs the screen until F5, or F7 and its question; then puts the screen back.
void EditParameters(ScreenState& state, ParameterRecord& parameters);

// Draws the screen from the parameter record in memory.
void DrawParameterMask(ScreenState& state, const ParameterRecord& parameters);

// Reads the 17 fields back into the record and writes the parameter file and its history.
// Refused, with a message on the help line and the record as it was, when the parameter
// file's directory is locked by another running program or the history cannot be written.
// Otherwise the help line shows field `fieldNumber`'s help again, or says so when the
// record took effect from a later day than today (the clock set back).
enum class StoreOutcome { kStored, kStoredFromLaterDay, kRefused };
StoreOutcome SaveParameters(ScreenState& state, ParameterRecord& parameters, int fieldNumber);

// The help line of each field (entry 0 is unused), 67 characters wide.
const std::array<std::string, kParameterFieldCount + 1>& ParameterHelpLines();

// Shows the help line of field `fieldNumber` on row 22.
void ShowParameterHelp(ScreenState& state, int fieldNumber);

}  // namespace horalis
