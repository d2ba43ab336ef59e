// The output menu (F5 on the main mask): five reports on the screen, two on the printer
// and the way back. One report runs per F5, after the period prompt it starts with; then
// the main mask's screen is put back.
#pragma once

#include "common/keys.h"
#include "platform/platform.h"
#include "program/program.h"

namespace horalis {

// Runs the menu; `today` is the date the main mask shows, which the prompts propose.
// Returns the last key of the menu, its prompt or the printer dialog: Enter after a choice
// carried through, Esc after a cancel in the menu or a prompt, or the key pressed in the
// printer dialog. The main mask acts on it.
KeyPress OutputMenu(Program& program, const CalendarDate& today);

}  // namespace horalis
