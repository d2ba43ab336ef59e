// What the program needs of its machine: keyboard, clock, text screen, cursor, video
// adapter detection, bell and printer. Two backends implement it: the real terminal and
// the scripted one of the tests. Everything above this layer is the same code for both.
//
// A backend shows the text screen and the cursor whenever the program waits (KeyPressed,
// ReadKey, WaitForInput, Delay); the program never asks for a redraw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/calendar_date.h"
#include "common/keys.h"
#include "platform/text_screen.h"

namespace horalis {

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
};

// Detection codes of the video adapters the program knows.
enum class VideoAdapter : int {
  kNone = -2,
  kCga = 1,
  kMcga = 2,
  kEga = 3,
  kEga64 = 4,
  kEgaMono = 5,
  kIbm8514 = 6,
  kHercules = 7,
  kAtt400 = 8,
  kVga = 9,
  kPc3270 = 10,
};

// Cursor shape as start and end scan line; a start line with bit 5 set hides the cursor.
struct CursorShape {
  std::uint8_t start = 6;
  std::uint8_t end = 7;
  bool Visible() const { return (start & 0x20) == 0; }
};

class Platform {
 public:
  Platform() = default;
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  virtual ~Platform() = default;

  // Keyboard. KeyPressed never blocks. ReadKey waits; an extended key gives 0 and then its
  // scan code on the next call.
  virtual bool KeyPressed() = 0;
  virtual std::uint8_t ReadKey() = 0;
  // True when the key ReadKey gave last was typed (or pasted) as a glyph whose code page
  // 437 byte is also a control code: "•" is 7, "◘" 8, "○" 9, "♪" 13, "←" 27. Such a key is
  // a character like any other: it is written as its glyph and never acts as the bell,
  // Backspace, Tab, Enter or Esc. The keys themselves (and Ctrl-G, Ctrl-H, ...) give the
  // same bytes with this false.
  bool LastKeyIsGlyph() const { return lastKeyIsGlyph_; }
  // Waits up to `milliseconds` for a key (or less); the pacing of polling loops.
  virtual void WaitForInput(int milliseconds) = 0;

  // Clock.
  virtual CalendarDate Today() = 0;
  virtual TimeOfDay Now() = 0;
  virtual void Delay(int milliseconds) = 0;

  // Display.
  virtual VideoAdapter DetectVideoAdapter() = 0;
  virtual void Bell() = 0;
  TextScreen& Screen() { return screen_; }
  const TextScreen& Screen() const { return screen_; }
  // The cursor that marks the typing position, in absolute screen coordinates.
  void SetCursorPosition(int column, int row) {
    cursorColumn_ = column;
    cursorRow_ = row;
  }
  int CursorColumn() const { return cursorColumn_; }
  int CursorRow() const { return cursorRow_; }
  void SetCursorShape(CursorShape shape) { cursorShape_ = shape; }
  CursorShape GetCursorShape() const { return cursorShape_; }

  // Printer: the readiness check before the printout called `title` (UTF-8, for a print
  // system's job). A device or a file must take one BEL, as the printer port's check did. A
  // print command gets no byte: its run for this printout is started, and a check while the
  // run is open is ready at once. 0 when the printer is ready, otherwise the error number.
  virtual int PrinterReady(std::string_view title) = 0;
  // Sends bytes; 0 when the printer took them all, otherwise the error number. It never
  // waits long: a printer that cannot take the bytes soon counts as failed. The printer's
  // calls are wait points: when the program has to end, they throw as the keyboard does.
  virtual int PrinterWrite(std::string_view bytes) = 0;
  // The printout is complete, or was stopped: a printer that takes each printout as a job
  // of its own (a print command) gets it now. 0 when the printer took it, otherwise the
  // error number.
  virtual int EndPrintout() = 0;
  // The printer's name for an error report.
  virtual std::string PrinterName() const = 0;

 protected:
  // The backends say with every key they hand out whether it is such a glyph.
  void SetLastKeyIsGlyph(bool glyph) { lastKeyIsGlyph_ = glyph; }

 private:
  TextScreen screen_;
  bool lastKeyIsGlyph_ = false;
  int cursorColumn_ = 1;
  int cursorRow_ = 1;
  CursorShape cursorShape_;
};

}  // namespace horalis
