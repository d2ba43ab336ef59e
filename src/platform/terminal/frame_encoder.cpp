/*
 * Turns the difference between two screens into one string of terminal output, choosing the
 * shorter of several ways to say the same thing. Encode finds runs of equal changed cells, DrawRun
 * writes, repeats or erases each run, and RewriteOrSkip deals with the unchanged gaps between
 * them. cursor_ and style_ model what the terminal will have after the strings made so far, so
 * those strings must be sent complete and in order. Either is empty when its state is not known,
 * and the next move or style change is then written without relying on it.
 */
#include "platform/terminal/frame_encoder.h"

#include <algorithm>
#include <utility>

#include "platform/terminal/terminal_description.h"

namespace horalis {

namespace {

// A cell of `screen` (1-based).
std::uint8_t CharacterAt(const ScreenBytes& screen, int column, int row) {
  return screen[TextScreen::Offset(column, row)];
}
std::uint8_t AttributeAt(const ScreenBytes& screen, int column, int row) {
  return screen[TextScreen::Offset(column, row) + 1];
}

// Padding tells slow terminals to wait ("$<5>", "$<2*/>"); a terminal today needs none,
// and written out it would show as text.
std::string WithoutPadding(const char* text) {
  std::string result;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = p + 2;
      while (*end != '\0' && *end != '>')
        ++end;
      // A "$<" without a closing ">" is no padding and stays in the text.
      if (*end == '>') {
        p = end;
        continue;
      }
    }
    result += *p;
  }
  return result;
}

// An empty candidate stands for a capability the terminal lacks and never wins; on equal length
// the earlier choice stays.
void KeepShorter(std::string& best, std::string candidate) {
  if (!candidate.empty() && (best.empty() || candidate.size() < best.size()))
    best = std::move(candidate);
}

}  // namespace

// A missing capability or a failed fill gives an empty string, so callers can append the result
// without checking.
std::string FillCapability(const std::string& capability, int first, int second) {
  if (capability.empty()) return {};
  const char* filled = FillParameters(capability.c_str(), first, second);
  return filled == nullptr ? std::string() : WithoutPadding(filled);
}

FrameEncoder::FrameEncoder(TerminalStrings strings, ColourCapability colours,
                           std::array<std::string, 256> glyphs, int columns, int rows)
    : strings_(std::move(strings)),
      colours_(colours),
      glyphs_(std::move(glyphs)),
      columns_(columns),
      rows_(rows) {
  for (std::size_t byte = 0; byte < styles_.size(); ++byte)
    styles_[byte] = StyleOfAttribute(static_cast<std::uint8_t>(byte), colours_);
}

void FrameEncoder::SetTerminalSize(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  // The position may have changed with the size, so the next move uses the absolute address. The
  // style is kept.
  cursor_.reset();
}

void FrameEncoder::Forget() {
  cursor_.reset();
  style_.reset();
}

std::string FrameEncoder::ResetAttributes() {
  std::string out = FillCapability(strings_.exitAttributes) + FillCapability(strings_.originalPair);
  // The foreground and background of -1 differ from every real colour, so the next coloured cell
  // sends both.
  style_ = CellStyle{};  // no attribute, the terminal's own colours
  return out;
}

std::string FrameEncoder::ClearTerminal() {
  // The attributes go first: a terminal that erases in the current colours would otherwise fill
  // the screen with the last background.
  std::string out = ResetAttributes() + FillCapability(strings_.clearScreen);
  cursor_.reset();
  if (!strings_.clearScreen.empty()) cursor_ = Position{1, 1};
  return out;
}

std::string FrameEncoder::MoveCursor(int column, int row) {
  std::string out;
  MoveTo(out, column, row);
  return out;
}

// Without `shown` the terminal is cleared and drawn in full; otherwise `shown` must be what the
// terminal has now, or cells that differ from it are missed.
std::string FrameEncoder::Encode(const ScreenBytes& screen, const ScreenBytes* shown,
                                 std::optional<std::pair<int, int>> cursor) {
  std::string out;
  // What a cell shows before this frame: the bytes of `shown`, or after clearing, a blank
  // in the clearing attribute where the terminal erases in the current colours.
  std::optional<std::uint8_t> clearedAttribute;
  if (shown == nullptr) {
    out += ResetAttributes();
    if (strings_.backColourErase && colours_ != ColourCapability::kMonochrome) {
      // Set before the clearing so that the erased cells take this background. Blanks in that
      // attribute then count as already drawn; on other terminals clearedAttribute stays empty and
      // every cell is written.
      SetStyle(out, kClearAttribute);
      clearedAttribute = kClearAttribute;
    }
    out += FillCapability(strings_.clearScreen);
    cursor_ = Position{1, 1};
    if (strings_.clearScreen.empty()) cursor_.reset();
  }
  const auto changed = [&](int column, int row) {
    const std::size_t offset = TextScreen::Offset(column, row);
    if (shown != nullptr)
      return screen[offset] != (*shown)[offset] || screen[offset + 1] != (*shown)[offset + 1];
    return !(clearedAttribute && glyphs_[screen[offset]] == " " &&
             screen[offset + 1] == *clearedAttribute);
  };
  for (int row = 1; row <= kScreenRows; ++row) {
    int column = 1;
    while (column <= kScreenColumns) {
      if (!changed(column, row)) {
        ++column;
        continue;
      }
      const std::uint8_t character = CharacterAt(screen, column, row);
      const std::uint8_t attribute = AttributeAt(screen, column, row);
      int end = column;
      // An unchanged cell ends the run even if it looks the same; whether to write over it is left
      // to RewriteOrSkip.
      while (end < kScreenColumns && changed(end + 1, row) &&
             CharacterAt(screen, end + 1, row) == character &&
             AttributeAt(screen, end + 1, row) == attribute) {
        ++end;
      }
      DrawRun(out, column, row, end - column + 1, character, attribute);
      column = end + 1;
      // Up to the next change the cells stay as they are: the cursor steps over them, or
      // they are written again where that costs fewer bytes than the step.
      int next = column;
      while (next <= kScreenColumns && !changed(next, row))
        ++next;
      if (next <= kScreenColumns) {
        RewriteOrSkip(out, screen, row, column, next);
        column = next;
      }
    }
  }
  if (cursor) MoveTo(out, cursor->first, cursor->second);
  return out;
}

void FrameEncoder::DrawRun(std::string& out, int column, int row, int count, std::uint8_t character,
                           std::uint8_t attribute) {
  if (row > rows_ || column > columns_) return;  // off the terminal (only while it is small)
  // Cut at the terminal's right edge: with 70 columns, a run of 30 from column 60 keeps 11 cells.
  count = std::min(count, columns_ - column + 1);
  // Writing the bottom right cell of a terminal that wraps at once would scroll it.
  bool marginsOff = false;
  if (row == rows_ && column + count - 1 == columns_ && strings_.autoMargins &&
      !strings_.eatNewlineGlitch) {
    if (!strings_.exitAutoMargins.empty() && !strings_.enterAutoMargins.empty()) {
      // With both strings present, wrapping is switched off around the run; otherwise the corner
      // cell is left out, and a run of that cell alone draws nothing.
      marginsOff = true;
    } else if (--count == 0) {
      return;
    }
  }
  MoveTo(out, column, row);
  SetStyle(out, attribute);
  if (marginsOff) out += FillCapability(strings_.exitAutoMargins);

  const std::string& glyph = glyphs_[character];
  std::string literal;
  literal.reserve(glyph.size() * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    literal += glyph;
  std::string best = literal;
  bool erased = false;
  // The repeat capability takes a single character, so a glyph of several bytes cannot use it.
  if (count > 1 && glyph.size() == 1 && !strings_.repeatChar.empty()) {
    KeepShorter(best,
                FillCapability(strings_.repeatChar, static_cast<unsigned char>(glyph[0]), count));
  }
  // Erasing leaves the cursor where it is; the move past the blanks is part of its price.
  // Reverse video would not reach erased cells, so such blanks are written.
  if (count > 1 && glyph == " " && strings_.backColourErase && !strings_.eraseChars.empty() &&
      (styles_[attribute].flags & kStyleReverse) == 0) {
    const std::string erase = FillCapability(strings_.eraseChars, count);
    // MoveTo has put cursor_ at the start of the run, so this is the price of the move from there.
    // Ten blanks cost 10 bytes; a 5-byte erase with a 4-byte move costs 9 and wins, with a 5-byte
    // move it does not.
    const std::string past = MoveText(column + count, row);
    if (!erase.empty() && erase.size() + past.size() < best.size()) {
      best = erase;
      erased = true;
    }
  }
  out += best;
  if (marginsOff) out += FillCapability(strings_.enterAutoMargins);
  if (erased) {
    cursor_ = Position{column, row};
  } else if (column + count - 1 >= columns_) {
    cursor_.reset();  // at the right edge the terminal's cursor waits to wrap
  } else {
    cursor_ = Position{column + count, row};
  }
}

// Returning early is not a failure: cursor_ then still stands at `from`, and the next DrawRun
// sends the move itself. Rewriting needs a known cursor exactly at `from` and a known style, as
// the cells go out without any style change.
void FrameEncoder::RewriteOrSkip(std::string& out, const ScreenBytes& screen, int row, int from,
                                 int to) {
  if (!cursor_ || cursor_->column != from || cursor_->row != row || !style_ || to > columns_)
    return;
  const std::string step = MoveText(to, row);
  std::string again;
  for (int column = from; column < to; ++column) {
    if (!LooksAsSet(AttributeAt(screen, column, row))) return;
    again += glyphs_[CharacterAt(screen, column, row)];
    // On equal length the step wins. A gap of three one-byte cells is written again where the step
    // takes 4 bytes, and skipped where it takes 3.
    if (again.size() >= step.size()) return;
  }
  out += again;
  cursor_ = Position{to, row};
}

// Needs a known style_, which RewriteOrSkip has checked. Styles are compared rather than bytes,
// since several attributes can look alike: without colours, 0x01 and 0x07 do.
bool FrameEncoder::LooksAsSet(std::uint8_t attribute) const {
  const CellStyle& wanted = styles_[attribute];
  if (style_->flags != wanted.flags) return false;
  return colours_ == ColourCapability::kMonochrome ||
         (style_->foreground == wanted.foreground && style_->background == wanted.background);
}

// Only works out the text and leaves cursor_ alone, so callers can use it to compare prices. With
// an unknown cursor the absolute address is the only choice; with the cursor already there the
// result is empty.
std::string FrameEncoder::MoveText(int column, int row) const {
  // Terminfo counts from 0 and takes the row first: column 10, row 3 is passed as 2, 9.
  std::string best = FillCapability(strings_.cursorAddress, row - 1, column - 1);
  if (!cursor_) return best;
  const Position from = *cursor_;
  if (from.column == column && from.row == row) return {};
  // The relative moves are tried only within one row, and the row address only within one column;
  // a move that changes both uses the absolute address.
  if (from.row == row) {
    if (column == 1) KeepShorter(best, FillCapability(strings_.carriageReturn));
    KeepShorter(best, FillCapability(strings_.columnAddress, column - 1));
    if (column == from.column + 1) KeepShorter(best, FillCapability(strings_.cursorRight));
    if (column > from.column)
      KeepShorter(best, FillCapability(strings_.parmRight, column - from.column));
    if (column == from.column - 1) KeepShorter(best, FillCapability(strings_.cursorLeft));
    if (column < from.column)
      KeepShorter(best, FillCapability(strings_.parmLeft, from.column - column));
  } else if (from.column == column) {
    KeepShorter(best, FillCapability(strings_.rowAddress, row - 1));
  }
  return best;
}

void FrameEncoder::MoveTo(std::string& out, int column, int row) {
  out += MoveText(column, row);
  cursor_ = Position{column, row};
}

// Sends only what differs from style_. Going from bold to plain resets everything and then sends
// both colours again; going from plain to bold sends bold alone, plus a colour that changes.
void FrameEncoder::SetStyle(std::string& out, std::uint8_t attribute) {
  const CellStyle& wanted = styles_[attribute];
  const bool colours = colours_ != ColourCapability::kMonochrome;
  std::optional<CellStyle> now = style_;
  // Attributes can only be switched off all together, which may take the colours along.
  if (!now || (now->flags & ~wanted.flags) != 0) {
    out += FillCapability(strings_.exitAttributes);
    now = CellStyle{};
    // -2 equals neither a real colour nor the -1 of the terminal's own, so both comparisons below
    // fail and both colours are sent.
    now->foreground = now->background = -2;  // not known after the reset
  }
  const unsigned missing = wanted.flags & ~now->flags;
  if ((missing & kStyleBold) != 0) out += FillCapability(strings_.bold);
  if ((missing & kStyleBlink) != 0) out += FillCapability(strings_.blink);
  if ((missing & kStyleReverse) != 0) out += FillCapability(strings_.reverse);
  if (colours && now->foreground != wanted.foreground)
    out += FillCapability(strings_.foreground, wanted.foreground);
  if (colours && now->background != wanted.background)
    out += FillCapability(strings_.background, wanted.background);
  style_ = wanted;
  if (!colours) style_->foreground = style_->background = -1;
}

}  // namespace horalis
