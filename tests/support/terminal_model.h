// A small model of an ANSI terminal, fed with the bytes a program writes to it. It keeps
// the cells (glyph and rendition) and the cursor, so that a test can compare every cell
// with what was meant to be shown, and the terminal-cost tool can wait for a text to
// appear and count how many cells each frame writes, and how many of those writes put back
// exactly what the cell already showed (wasted output).
//
// It understands what the terminals of terminfo's xterm, screen, tmux, linux and vt1xx
// entries do with what a program sends them: cursor addressing and moves, erasing, repeat,
// insert and delete, scrolling regions, auto-wrap (on and off), SGR renditions, the DEC
// line-drawing character set, UTF-8 or 8-bit text; it skips the modes, titles and OSC
// strings it does not need. Where those terminals differ, TerminalTraits says which way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace horalis::testing {

// How the modelled terminal behaves where terminals differ.
struct TerminalTraits {
  // An erase fills with the current background colour (bce); otherwise with the default.
  bool backColourErase = true;
  // Writing the last column leaves the wrap to the next character (xenl); otherwise the
  // cursor goes on to the next line at once, scrolling at the bottom.
  bool eatNewlineGlitch = true;
  // How many colours SGR can set: 0 (the colour codes are ignored, as on a VT100), 8
  // (30-37, 40-47), 16 (90-97, 100-107 too) or 256 (38;5 and 48;5 too).
  int colours = 256;
  // Text arrives in UTF-8; otherwise one byte a character, read as ISO 8859-1.
  bool utf8 = true;
};

struct Rendition {
  int foreground = -1;  // -1: the terminal's default colour
  int background = -1;
  unsigned flags = 0;  // kBold and the others below
  friend bool operator==(const Rendition&, const Rendition&) = default;
};

inline constexpr unsigned kBold = 1u << 0, kDim = 1u << 1, kItalic = 1u << 2, kUnderline = 1u << 3,
                          kBlink = 1u << 4, kReverse = 1u << 5, kInvisible = 1u << 6;

struct Cell {
  char32_t glyph = U' ';
  Rendition rendition;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// What the output did to the cells since the counters were last reset.
struct WriteCounts {
  long glyphWrites = 0;      // cells written with a glyph
  long unchangedWrites = 0;  // of these, cells that already showed the same glyph and rendition
  long erasedCells = 0;      // cells blanked by an erase, insert, delete or scroll
  std::vector<std::pair<int, int>> unchangedAt;  // column and row (from 1) of the first few
};

class TerminalModel {
 public:
  TerminalModel(int columns, int rows, TerminalTraits traits = {});

  // Interprets the bytes; sequences may be split across calls.
  void Feed(std::string_view bytes);

  // A cell (column and row from 1).
  const Cell& CellAt(int column, int row) const {
    return cells_[static_cast<std::size_t>((row - 1) * columns_ + column - 1)];
  }

  // Row `row` (from 1) as UTF-8 text.
  std::string RowText(int row) const;
  // True when any row holds `text` (UTF-8).
  bool Shows(std::string_view text) const;

  const WriteCounts& Counts() const { return counts_; }
  void ResetCounts() { counts_ = {}; }
  // Cells written with what they already showed, since the model was made.
  long UnchangedWritesInAll() const { return unchangedInAll_; }

  // Replies the terminal owes the program (cursor position reports), taken once.
  std::string TakeReplies();

  int CursorColumn() const { return column_ + 1; }
  int CursorRow() const { return row_ + 1; }
  bool CursorVisible() const { return cursorVisible_; }
  bool AlternateScreen() const { return alternate_; }

 private:
  enum class State { kGround, kEscape, kEscapeIntermediate, kCsi, kOsc, kOscEscape };
  char32_t InCharset(char32_t glyph) const;

  Cell& At(int column, int row) {
    return cells_[static_cast<std::size_t>(row * columns_ + column)];
  }
  Cell Blank() const;
  void Print(char32_t glyph);
  void Control(unsigned char byte);
  void EscapeFinal(unsigned char byte);
  void CsiFinal(unsigned char byte);
  void Sgr();
  void LineFeed();
  void ReverseLineFeed();
  void ScrollUp(int top, int bottom, int count);
  void ScrollDown(int top, int bottom, int count);
  void EraseCells(int row, int from, int to);  // columns from..to inclusive
  int Parameter(std::size_t index, int fallback) const;
  bool TakesColour(int colour) const { return colour < traits_.colours; }

  TerminalTraits traits_;
  int columns_;
  int rows_;
  std::vector<Cell> cells_;
  int column_ = 0;
  int row_ = 0;
  bool wrapPending_ = false;
  int scrollTop_ = 0;
  int scrollBottom_;
  bool insertMode_ = false;
  bool autoWrap_ = true;
  bool cursorVisible_ = true;
  bool alternate_ = false;
  int savedColumn_ = 0;
  int savedRow_ = 0;
  Rendition rendition_;
  char32_t lastGlyph_ = U' ';
  // The character sets G0 and G1 ('B' ASCII, '0' DEC line drawing) and which one is in use.
  char charsets_[2] = {'B', 'B'};
  int shifted_ = 0;

  State state_ = State::kGround;
  std::string sequence_;  // parameters and intermediates of the sequence being read
  char32_t utf8Value_ = 0;
  int utf8Left_ = 0;

  WriteCounts counts_;
  long unchangedInAll_ = 0;
  std::string replies_;
};

}  // namespace horalis::testing
