// Shows the text screen and its cursor on the terminal of standard output. It remembers
// what it drew last and on each call writes only the cells that changed, in bytes of its
// own (see FrameEncoder), so that a typed character costs a few bytes. It shows and hides
// the cursor and sets its style; the terminal's modes are TerminalTakeover's. A terminal
// smaller than the screen gets a notice instead. Needs a loaded TerminalDescription.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "platform/terminal/colour_mapping.h"
#include "platform/terminal/frame_encoder.h"
#include "platform/text_screen.h"

namespace horalis {

class TerminalDisplay {
 public:
  // Reads what the terminal offers: colours, cursor style, size.
  TerminalDisplay();
  // Leaves the terminal as Leave does.
  ~TerminalDisplay();
  TerminalDisplay(const TerminalDisplay&) = delete;
  TerminalDisplay& operator=(const TerminalDisplay&) = delete;

  ColourCapability Capability() const { return capability_; }

  // Brings the terminal up to date; the cursor position is 1-based, in screen cells.
  // False when the terminal is too small and shows the notice instead.
  bool Present(const TextScreen& screen, int column, int row, CursorShape shape);

  // The terminal changed its size, or the program continues after a stop: the next
  // Present draws everything anew.
  void Resized();

  // Leaves the terminal cleared in its own colours with the cursor in the top left corner,
  // and puts back the terminal's own cursor style: before the program ends or stops. What
  // the terminal shows is then unknown, until Resized.
  void Leave();

  // Rings the terminal's bell (or flashes its screen, where it has no bell).
  void Bell();

  // The terminal's size in columns and rows.
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

 private:
  void ShowNotice();
  void ShowCursor(bool visible);
  // Writes the bytes; false when the terminal did not take them all in time.
  bool Emit(const std::string& bytes);

  ColourCapability capability_ = ColourCapability::kMonochrome;
  FrameEncoder encoder_;
  std::string cursorStyle_;          // the terminal's Ss string, if it has one
  std::string cursorStyleReset_;     // its Se string
  bool cursorStyleDue_ = false;      // to be sent after the next frame
  bool cursorStyleChanged_ = false;  // sent at least once, so it has to be reset

  int columns_ = 0;  // the terminal's size
  int rows_ = 0;
  ScreenBytes shown_{};
  bool shownValid_ = false;  // shown_ is what the terminal has
  int shownColumn_ = 0;      // where the cursor was left, when shown
  int shownRow_ = 0;
  bool noticeShown_ = false;
  int cursorVisible_ = -1;  // as last set: 0 hidden, 1 visible, -1 not set yet
};

}  // namespace horalis
