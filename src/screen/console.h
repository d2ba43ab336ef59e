// The text console with windows that every mask writes through. Positions are relative to
// the active window; writes go into the platform's text screen in the current colours.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/platform.h"

namespace horalis {

class Console {
 public:
  explicit Console(Platform& platform);

  // Makes the rectangle (absolute columns and rows) the active window and puts the cursor
  // on its top-left cell. A rectangle that does not fit the screen is ignored.
  void Window(int left, int top, int right, int bottom);
  // Fills the window with blanks in the current colours; cursor to (1, 1).
  void ClearWindow();
  // Blanks from the cursor to the window's right edge; the cursor stays.
  void ClearToEndOfLine();
  // Moves the cursor inside the window; a position outside it is ignored.
  void GoTo(int x, int y);
  int WhereX() const { return column_ - left_ + 1; }
  int WhereY() const { return row_ - top_ + 1; }

  // Writes at the cursor and advances it. 7 sounds the bell, 8 moves one column left
  // (not past the window's first column, nothing erased), 10 moves one row down, 13 to
  // the window's first column; every other code is shown as its glyph. Past the last
  // column the cursor goes to the next row; below the last row the window scrolls up.
  void Write(std::uint8_t character);
  // Writes one byte as its glyph, a control code too (a typed "♪" is 13), and advances.
  void WriteGlyph(std::uint8_t character);
  // Writes a text: every byte as its glyph, control codes included, so that what a file
  // holds can never move the cursor or ring the bell.
  void Write(std::string_view text);
  // Moves to (x, y) as GoTo does, then writes the text as Write does.
  void WriteAt(int x, int y, std::string_view text) {
    GoTo(x, y);
    Write(text);
  }
  // Carriage return and line feed.
  void WriteLineEnd();

  void SetTextColour(int colour);
  void SetTextBackground(int colour);
  std::uint8_t TextAttribute() const { return attribute_; }

 private:
  void LineFeed();
  void PutGlyph(std::uint8_t character);
  void PlaceCursor();

  Platform& platform_;
  int left_ = 1, top_ = 1, right_ = kScreenColumns, bottom_ = kScreenRows;
  int column_ = 1, row_ = 1;  // absolute
  std::uint8_t attribute_ = 0x07;
};

}  // namespace horalis
