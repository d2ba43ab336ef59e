// Typing into the active field of a mask, as the main mask and the parameter screen do it.
// The console's window is the field, one cell wider: the cursor on that spare cell says
// that the field is full. Keys are written straight into the cells; the loop ends when a
// key is left for the mask's dispatch: an extended key (LastKey 0 with its scan code to
// come), Enter, Esc (taken as Enter) or a full field (taken as Enter).
#pragma once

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
  bool screenSaver = false;  // waits for keys with the screen saver running
};

// Runs the loop while LastKey is neither 0 nor Enter. The field at FieldColumn/FieldRow is
// highlighted before each key.
void TypeIntoField(ScreenState& state, const FieldTyping& field);

// Right and Left inside the field, over its separator; the field is not reopened after
// them (EditState 1) and nothing is left to dispatch.
void MoveCursorRight(ScreenState& state, const FieldTyping& field);
void MoveCursorLeft(ScreenState& state, const FieldTyping& field);

}  // namespace horalis
