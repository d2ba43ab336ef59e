#include "help/help_window.h"

#include <algorithm>
#include <span>
#include <string>

#include "common/keys.h"
#include "help/help_text.h"
#include "screen/saved_screen.h"
#include "screen/screen_text.h"
#include "screen/typed_keys.h"

namespace horalis {
namespace {

constexpr std::uint8_t kDownArrow = 0x19;
constexpr std::uint8_t kUpArrow = 0x18;
constexpr std::uint8_t kDoubleLine = 0xCD;
constexpr int kPageLines = 17;
constexpr int kTextTop = 4;
constexpr int kIndicatorColumn = 66;
constexpr int kBoxTop = 3;

// The text area, columns 15-65 of rows 4-21, as the console's window.
void OpenTextArea(Console& console) {
  console.Window(15, kTextTop, 65, 21);
}

// Lines 1 to the end of a text; entry 0 is unused, and lines past the end are blank.
using HelpLines = std::span<const std::string>;

void WriteLine(Console& console, HelpLines text, int number) {
  if (static_cast<std::size_t>(number) < text.size())
    console.Write(text[static_cast<std::size_t>(number)]);
  console.ClearToEndOfLine();  // a shorter line leaves nothing of the one before
  console.WriteLineEnd();
}

void WritePage(Console& console, HelpLines text, int top) {
  OpenTextArea(console);
  for (int line = top; line < top + kPageLines; ++line)
    WriteLine(console, text, line);
}

// Moves the text up one row and writes the new last line on row 20; row 21 stays empty.
void ScrollOneLine(Console& console, HelpLines text, int top) {
  OpenTextArea(console);
  console.GoTo(1, 18);
  console.WriteLineEnd();
  console.GoTo(1, kPageLines);
  WriteLine(console, text, top + kPageLines - 1);
}

// The three cells on the top border tell whether there is more below and above.
void ShowIndicator(Console& console, int top, int lastTop) {
  console.Window(1, 1, kScreenColumns, kScreenRows);
  console.GoTo(kIndicatorColumn, kBoxTop);
  console.Write(top < lastTop ? kDownArrow : kDoubleLine);
  console.Write(kDoubleLine);
  console.Write(top > 1 ? kUpArrow : kDoubleLine);
}

// How far a key moves the text; 0 for every key but the four that scroll.
int ScrollStep(const KeyPress& key) {
  if (!key.IsExtended()) return 0;
  switch (key.Code()) {
    case scan::kDown:
      return 1;
    case scan::kUp:
      return -1;
    case scan::kPgDn:
      return kPageLines;
    case scan::kPgUp:
      return -kPageLines;
    default:
      return 0;
  }
}

}  // namespace

void HelpWindow(ScreenState& state) {
  HelpWindow(state, HelpText());
}

void HelpWindow(ScreenState& state, std::span<const std::string> text) {
  // The last line that can stand on top: the text's last lines are blank, so that its end
  // stays readable above them.
  const int lastTop = std::max(1, static_cast<int>(text.size()) - 1 - 19);
  const SavedScreen saved(state.platform.Screen());
  SetCursorVisible(state, false);
  Console& console = state.console;

  console.Window(1, 1, kScreenColumns, kScreenRows);
  console.GoTo(1, 24);
  console.ClearToEndOfLine();
  // Down and PgDn move on through the text, Up and PgUp back.
  console.Write(" Abbruch mit <ESC>     Ab <");
  console.Write(kDownArrow);
  console.Write("><PgDn>     Auf <");
  console.Write(kUpArrow);
  console.Write("><PgUp>");

  console.SetTextColour(1);
  console.SetTextBackground(3);
  DrawBox(console, 10, kBoxTop, 70, 22);
  console.GoTo(kIndicatorColumn, kBoxTop);
  console.Write(kDownArrow);
  console.Window(11, 4, 69, 21);
  console.ClearWindow();

  int top = 1;
  WritePage(console, text, top);
  for (;;) {
    const KeyPress key = ReadKeyPress(state.platform);
    if (key.IsControl(kEsc)) break;
    const int step = ScrollStep(key);
    if (step == 0) continue;
    top = std::clamp(top + step, 1, lastTop);
    ShowIndicator(console, top, lastTop);
    if (key.IsScanCode(scan::kDown)) {
      ScrollOneLine(console, text, top);
    } else {
      WritePage(console, text, top);
    }
  }

  saved.RestoreTo(state.platform.Screen());
  SetCursorVisible(state, true);
}

}  // namespace horalis
