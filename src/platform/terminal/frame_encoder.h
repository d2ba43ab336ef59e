// Turns a change of the text screen into the bytes that bring a terminal up to date. It
// writes the cells that changed, and an unchanged cell only where writing it again is
// shorter than the cursor move over it; it picks the shortest cursor move the terminal
// offers, repeats and erases runs where the terminal can, and keeps the terminal's colours and
// attributes from one frame to the next instead of resetting them after every frame. A character
// typed into a field therefore costs the character itself and, at most, one change of colours.
//
// It knows the terminal only through its terminfo strings, so it needs no running
// terminal and can be tested on its own.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/terminal/colour_mapping.h"
#include "platform/text_screen.h"

namespace horalis {

// The terminfo strings and flags the encoder uses; an empty string means the terminal
// lacks the capability. Only the cursor address is needed; everything else is optional.
struct TerminalStrings {
  std::string cursorAddress;      // cup
  std::string columnAddress;      // hpa
  std::string rowAddress;         // vpa
  std::string parmRight;          // cuf
  std::string parmLeft;           // cub
  std::string cursorRight;        // cuf1
  std::string cursorLeft;         // cub1
  std::string carriageReturn;     // cr
  std::string eraseChars;         // ech
  std::string repeatChar;         // rep
  std::string exitAttributes;     // sgr0
  std::string originalPair;       // op
  std::string foreground;         // setaf
  std::string background;         // setab
  std::string bold;               // bold
  std::string blink;              // blink
  std::string reverse;            // rev
  std::string clearScreen;        // clear
  std::string exitAutoMargins;    // rmam
  std::string enterAutoMargins;   // smam
  bool autoMargins = false;       // am: writing the last column wraps
  bool eatNewlineGlitch = false;  // xenl: ... but only at the next character
  bool backColourErase = false;   // bce: erasing takes the current background colour
};

class FrameEncoder {
 public:
  // `glyphs` holds the bytes the terminal needs for the glyph of each code page 437 byte
  // (one cell wide each); `columns` and `rows` are the terminal's size.
  FrameEncoder(TerminalStrings strings, ColourCapability colours,
               std::array<std::string, 256> glyphs, int columns, int rows);

  // The terminal changed its size.
  void SetTerminalSize(int columns, int rows);

  // The bytes that bring the terminal from `shown` to `screen`; without `shown`, the
  // terminal is cleared and drawn in full. A cursor position (1-based) puts the cursor
  // there at the end.
  std::string Encode(const ScreenBytes& screen, const ScreenBytes* shown,
                     std::optional<std::pair<int, int>> cursor);

  // Puts the cursor at a cell (1-based) of the terminal.
  std::string MoveCursor(int column, int row);

  // The bytes that clear the whole terminal in its own colours.
  std::string ClearTerminal();

  // The bytes that leave the terminal in its own colours without any attribute.
  std::string ResetAttributes();

  // Someone else wrote to the terminal: its cursor and attributes are no longer known.
  void Forget();

  // The attribute the terminal is cleared with before a full redraw (light grey on black,
  // as the screen of a DOS machine); cells that show a blank in it need not be drawn.
  static constexpr std::uint8_t kClearAttribute = 0x07;

 private:
  struct Position {
    int column;
    int row;
  };

  void MoveTo(std::string& out, int column, int row);
  void SetStyle(std::string& out, std::uint8_t attribute);
  void DrawRun(std::string& out, int column, int row, int count, std::uint8_t character,
               std::uint8_t attribute);
  std::string MoveText(int column, int row) const;
  // The unchanged cells `from` up to `to` (not included) of a row, with the cursor on
  // `from`: written again when that is shorter than the step over them and they show in
  // the colours that are set; otherwise left to the next move.
  void RewriteOrSkip(std::string& out, const ScreenBytes& screen, int row, int from, int to);
  bool LooksAsSet(std::uint8_t attribute) const;

  TerminalStrings strings_;
  ColourCapability colours_;
  std::array<std::string, 256> glyphs_;
  std::array<CellStyle, 256> styles_{};
  int columns_;
  int rows_;
  std::optional<Position> cursor_;  // where the terminal's cursor is, when known
  std::optional<CellStyle> style_;  // the terminal's current attributes, when known
};

// A terminfo string with its parameters filled in and any padding ("$<5>") left out;
// empty when the string is.
std::string FillCapability(const std::string& capability, int first = 0, int second = 0);

}  // namespace horalis
