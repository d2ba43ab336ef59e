// Shows the text screen and its cursor on the curses terminal. It remembers what it drew
// last and on each call draws only the cells that changed; a terminal smaller than the
// screen gets a notice instead. Needs a running curses session.
#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"
#include "platform/terminal/colour_mapping.h"
#include "platform/text_screen.h"

namespace horalis {

class CursesDisplay {
 public:
  // Sets up the colours and the cursor style the terminal offers.
  CursesDisplay();
  // Puts back the terminal's own cursor style.
  ~CursesDisplay();
  CursesDisplay(const CursesDisplay&) = delete;
  CursesDisplay& operator=(const CursesDisplay&) = delete;

  ColourCapability Capability() const { return capability_; }

  // Brings the terminal up to date; the cursor position is 1-based, in screen cells.
  // False when the terminal is too small and shows the notice instead.
  bool Present(const TextScreen& screen, int column, int row, CursorShape shape);

  // The terminal changed its size: the next Present draws everything anew.
  void Resized();

 private:
  void DrawCell(int column, int row, std::uint8_t character, std::uint8_t attribute);
  void ShowNotice(int columns, int rows);
  void ShowCursor(bool visible);

  ColourCapability capability_ = ColourCapability::kMonochrome;
  std::array<wchar_t, 256> glyphs_{};
  std::array<CellStyle, 256> styles_{};
  const char* cursorStyle_ = nullptr;       // the terminal's Ss string, if it has one
  const char* cursorStyleReset_ = nullptr;  // its Se string
  bool cursorStyleDue_ = false;             // to be sent after the next refresh
  bool cursorStyleChanged_ = false;         // sent at least once, so it has to be reset

  ScreenBytes shown_{};
  bool shownValid_ = false;  // shown_ is what the terminal has
  bool noticeShown_ = false;
  int noticeColumns_ = 0;
  int noticeRows_ = 0;
  int cursorVisible_ = -1;  // as last set: 0 hidden, 1 visible, -1 not set yet
};

}  // namespace horalis
