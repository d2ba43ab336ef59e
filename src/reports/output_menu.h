// The output menu (F5 on the main mask): five reports on the screen, two on the printer
// and the way back. One report runs per F5; then the main mask's screen is put back.
#pragma once

#include "program/program.h"

namespace horalis {

void OutputMenu(Program& program);

}  // namespace horalis
