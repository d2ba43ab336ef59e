// Loads the settings at start, or makes the first start when there is no parameter file.
#pragma once

#include "program/program.h"

namespace horalis {

// Loads the parameter record and the last-times file. Without a parameter file: the
// defaults, the password prompt, then both files are written and loaded. Returns false
// when the user left the first-start password prompt with Esc (nothing was written).
bool LoadOrCreateParameters(Program& program);

}  // namespace horalis
