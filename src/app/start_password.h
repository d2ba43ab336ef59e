// The password screens of the start: creating the password at the very first start, and
// asking for it at every start (one attempt).
#pragma once

#include "program/program.h"

namespace horalis {

// Lets the user confirm or change the five pre-filled characters; they become the current
// password. Returns false when the user pressed Esc: the program then ends at once.
bool CreatePassword(Program& program);

// Asks for the password; true when it was right. A wrong password shows the blinking
// notice for three seconds; Esc shows nothing. Either way the program then ends.
bool CheckStartPassword(Program& program);

}  // namespace horalis
