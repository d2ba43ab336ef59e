#include "widgets/field_typing.h"

#include "screen/attributes.h"
#include "screen/idle_screen_saver.h"
#include "screen/screen_text.h"
#include "screen/typed_keys.h"

namespace horalis {
namespace {

constexpr int kTabWidth = 8;

}  // namespace

void SkipSeparator(Console& console, const FieldTyping& field, int direction) {
  if (field.separatorCell != 0 && console.WhereX() == field.separatorCell)
    console.GoTo(field.separatorCell + direction, 1);
}

KeyPress TypeIntoField(ScreenState& state, int column, int row, const FieldTyping& field) {
  Console& console = state.console;
  // Enter that ended the screen saver: it ends the loop unless another key is waiting,
  // which is then read in its place.
  bool enterFromSaver = false;
  for (;;) {
    if (field.screenSaver) {
      const std::optional<KeyPress> ending = IdleScreenSaver(state);
      if (ending) enterFromSaver = ending->IsControl(kEnter);
    }
    SetAttributeRun(state, column, row, field.width, kAttrHighlight);
    if (field.screenSaver && !state.platform.KeyPressed()) {
      if (enterFromSaver) return kEnterKey;
      WaitForKeyOrSaver(state);
      continue;
    }
    enterFromSaver = false;
    KeyPress key = ReadKeyPress(state.platform).UpCased();
    bool handled = false;  // used up inside the field: nothing is left for the mask
    if (key.IsGlyph()) {
      // Typed like any character.
      console.WriteGlyph(key.Code());
      handled = true;
    } else if (!key.IsExtended()) {
      if (key.IsControl(kEsc)) key = kEnterKey;
      if (!key.IsControl(kTab) || field.tab == TabKey::kTyped) console.Write(key.Code());
    }
    if (console.WhereX() == field.width + 1) {
      key = kEnterKey;
      handled = false;
    }
    if (field.backspaceErases && key.IsControl(kBackspace)) {
      console.Write(' ');
      console.Write(kBackspace);
      handled = true;
    } else if (field.tab == TabKey::kJumps && key.IsControl(kTab)) {
      if (console.WhereX() + kTabWidth <= field.width)
        console.GoTo(console.WhereX() + kTabWidth, 1);
      handled = true;
    }
    SkipSeparator(console, field, +1);
    if (field.screenSaver) state.idleSeconds = 0;
    if (!handled && (key.IsExtended() || key.IsControl(kEnter))) return key;
  }
}

}  // namespace horalis
