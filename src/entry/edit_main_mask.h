// The editor of the main mask: the highlighted field moves through the 11 fields, keys
// are typed straight into the screen cells, and the function keys run the operations.
// The editor keeps its own state while it runs (the field cursor, the date the mask shows,
// the mask after the last look-up); the screens it calls return their results to it.
#pragma once

#include "program/program.h"

namespace horalis {

// What the main mask's editor tells the main loop after F10.
enum class MaskResult {
  kEndProgram = 999,
  kRestartMask = 2,  // a save asked for with F10 was rejected: a fresh mask
};

// Runs the mask that DrawMainMask has drawn with `today` until F10: then the program
// ends, or starts the mask afresh because the save asked for with F10 was rejected.
MaskResult EditMainMask(Program& program, const CalendarDate& today);

}  // namespace horalis
