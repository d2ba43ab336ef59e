// Typing into the active field of a mask, as the main mask and the parameter screen do it.
// The console's window is the field, one cell wider: the cursor on that spare cell says
// that the field is full. Keys are written straight into the cells; the loop ends when a
// key is left for the mask's dispatch: an extended key, Enter, Esc (taken as Enter) or a
// full field (taken as Enter).
#pragma once

#include "common/keys.h"
#include "screen/screen_state.h"

namespace horalis {

// What Tab does in a field.
enum class TabKey {
  kTyped,    // written like any character
  kIgnored,  // nothing
  kJumps,    // the cursor jumps 8 cells on, if the field is that long
};

struct FieldTyping {
  int width = 0;                 // the field's cells
  int separatorCell = 0;         // a cell the cursor never rests on (a time's colon, a
                                 // decimal point): it is moved on past it; 0: none
  bool backspaceErases = false;  // Backspace blanks the cell before the cursor; otherwise
                                 // it is written like any character
  TabKey tab = TabKey::kTyped;
  bool screenSaver = false;  // waits for keys with the screen saver running; an Enter that
                             // ends the saver is left for the mask like a typed one
};

// Runs the loop for the field whose first cell is at (column, row), highlighting it before
// each key, and returns the key it leaves for the mask: an extended key, or Enter.
KeyPress TypeIntoField(ScreenState& state, int column, int row, const FieldTyping& field);

// The cursor never rests on the separator: it is moved on in the direction it was going.
void SkipSeparator(Console& console, const FieldTyping& field, int direction);

}  // namespace horalis
