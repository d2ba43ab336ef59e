// The editor of the main mask: the highlighted field moves through the 11 fields, keys
// are typed straight into the screen cells, and the function keys run the operations.
#pragma once

#include "program/program.h"

namespace horalis {

// What the main mask's editor tells the main loop after F10.
enum class MaskResult {
  kEndProgram = 999,
  kRestartMask = 2,  // a save asked for with F10 was rejected: a fresh mask
};

// Runs the mask until F10: then the program ends, or starts the mask afresh because the
// save asked for with F10 was rejected.
MaskResult EditMainMask(Program& program);

// Checks the status field when the cursor leaves it up or down; runs the direct entry of
// overtime for status 8. May change FieldNumber and LastKey.
void LeaveStatusField(ScreenState& state);

}  // namespace horalis
