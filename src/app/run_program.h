// The program: start, password, the main loop of the day-entry mask, and the end.
#pragma once

#include "program/program.h"

namespace horalis {

// Runs the program to its end and returns the exit code (0 on every orderly end). A file
// error ends it early with an IoError.
int RunProgram(Program& program);

// The closing effect: 10,000 blanks at random places.
void DissolveScreen(ScreenState& state);

}  // namespace horalis
