#include "widgets/field_typing.h"

#include <algorithm>

#include "common/cp437.h"
#include "common/keys.h"
#include "screen/attributes.h"
#include "screen/idle_screen_saver.h"
#include "screen/screen_text.h"

namespace horalis {
namespace {

constexpr int kTabWidth = 8;

// The cursor never rests on the separator: it is moved on in the direction it was going.
void SkipSeparator(Console& console, const FieldTyping& field, int direction) {
  if (field.separatorCell != 0 && console.WhereX() == field.separatorCell)
    console.GoTo(field.separatorCell + direction, 1);
}

// How long the loop may sleep while it waits with the screen saver: until the clock's
// seconds value changes, which is what the screen saver counts.
int MillisecondsToNextSecond(const TimeOfDay& now) {
  return std::max(10, (100 - now.hundredths) * 10);
}

void KeyHandled(ScreenState& state) {
  state.editState = EditState::kCursorMoved;
  state.lastKey = kKeyHandled;
}

}  // namespace

void TypeIntoField(ScreenState& state, const FieldTyping& field) {
  Console& console = state.console;
  while (state.lastKey != 0 && state.lastKey != kEnter) {
    if (field.screenSaver) IdleScreenSaver(state);
    SetAttributeRun(state, state.fieldColumn, state.fieldRow, field.width, kAttrHighlight);
    if (field.screenSaver && !state.platform.KeyPressed()) {
      if (state.lastKey != 0 && state.lastKey != kEnter) {
        state.platform.WaitForInput(MillisecondsToNextSecond(state.platform.Now()));
      }
      continue;
    }
    state.lastKey = UpCase(state.platform.ReadKey());
    if (state.platform.LastKeyIsGlyph()) {
      // Typed like any character; nothing is left to dispatch.
      console.WriteGlyph(state.lastKey);
      state.lastKey = kKeyHandled;
    } else {
      if (state.lastKey == kEsc) state.lastKey = kEnter;
      const bool written =
          state.lastKey != 0 && (state.lastKey != kTab || field.tab == TabKey::kTyped);
      if (written) console.Write(state.lastKey);
    }
    if (console.WhereX() == field.width + 1) state.lastKey = kEnter;
    if (field.backspaceErases && state.lastKey == kBackspace) {
      console.Write(' ');
      console.Write(kBackspace);
      KeyHandled(state);
    } else if (field.tab == TabKey::kJumps && state.lastKey == kTab) {
      if (console.WhereX() + kTabWidth <= field.width)
        console.GoTo(console.WhereX() + kTabWidth, 1);
      KeyHandled(state);
    }
    SkipSeparator(console, field, +1);
    if (field.screenSaver) state.idleSeconds = 0;
  }
}

void MoveCursorRight(ScreenState& state, const FieldTyping& field) {
  Console& console = state.console;
  if (console.WhereX() < field.width) console.GoTo(console.WhereX() + 1, 1);
  SkipSeparator(console, field, +1);
  KeyHandled(state);
}

void MoveCursorLeft(ScreenState& state, const FieldTyping& field) {
  Console& console = state.console;
  console.GoTo(console.WhereX() - 1, 1);
  SkipSeparator(console, field, -1);
  KeyHandled(state);
}

}  // namespace horalis
