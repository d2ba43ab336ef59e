// A small model of an xterm-like terminal, fed with the bytes a program writes to it. It
// keeps the cells (glyph and rendition) and the cursor, so that the terminal-cost tool can
// wait for a text to appear and can count how many cells each frame writes, and how many
// of those writes put back exactly what the cell already showed (wasted output).
//
// It understands what ncurses sends for TERM=xterm-256color: cursor addressing and moves,
// erasing, repeat, insert and delete, scrolling regions, SGR renditions with 8, 16 and 256
// colours, UTF-8 text, and it skips the modes, titles and OSC strings it does not need.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace horalis::bench {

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
  TerminalModel(int columns, int rows);

  // Interprets the bytes; sequences may be split across calls.
  void Feed(std::string_view bytes);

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

  State state_ = State::kGround;
  std::string sequence_;  // parameters and intermediates of the sequence being read
  char32_t utf8Value_ = 0;
  int utf8Left_ = 0;

  WriteCounts counts_;
  long unchangedInAll_ = 0;
  std::string replies_;
};

}  // namespace horalis::bench
