/*
 * Interprets the bytes sent to a terminal and keeps the resulting grid of cells, so that tests can
 * look at what would be shown. Feed runs a state machine whose state outlasts the call, so a
 * sequence may be split between calls. Printable bytes go to Print, controls to Control, and
 * completed sequences to EscapeFinal or CsiFinal, which share the scrolling and erasing helpers.
 * Cursor and scroll margins count from 0 inside, but from 1 in sequences, replies and RowText.
 * Cursor reports collect until TakeReplies fetches them.
 */
#include "support/terminal_model.h"

#include <algorithm>

#include "common/utf8.h"

namespace horalis::testing {

namespace {

// The numbers of a CSI sequence, empty ones as -1; a leading private marker is skipped.
std::vector<int> ParseParameters(const std::string& sequence) {
  // "5;;7" gives 5, -1, 7 and "5;" gives 5, -1. The flag any tells a sequence without parameters,
  // which gives an empty list, from one whose parameters are empty.
  std::vector<int> numbers;
  int value = -1;
  bool any = false;
  for (const char c : sequence) {
    if (c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      // The cap keeps the multiplication by 10 within int however many digits arrive.
      if (value > 100000) value = 100000;
      any = true;
    } else if (c == ';' || c == ':') {
      numbers.push_back(value);
      value = -1;
      any = true;
    }
  }
  if (any) numbers.push_back(value);
  return numbers;
}

}  // namespace

TerminalModel::TerminalModel(int columns, int rows, TerminalTraits traits)
    : traits_(traits),
      columns_(columns),
      rows_(rows),
      cells_(static_cast<std::size_t>(columns * rows)),
      scrollBottom_(rows - 1) {}

Cell TerminalModel::Blank() const {
  // With back-colour erase, erasing takes the current background colour, nothing else.
  Cell blank;
  // After SGR 44, for example, erased cells are blue with this trait and have the default
  // background without it.
  if (traits_.backColourErase) blank.rendition.background = rendition_.background;
  return blank;
}

std::string TerminalModel::TakeReplies() {
  std::string replies;
  // The swap empties the store, so each reply is handed out once.
  replies.swap(replies_);
  return replies;
}

std::string TerminalModel::RowText(int row) const {
  std::string text;
  for (int column = 0; column < columns_; ++column)
    utf8::Append(text, cells_[static_cast<std::size_t>((row - 1) * columns_ + column)].glyph);
  return text;
}

bool TerminalModel::Shows(std::string_view text) const {
  // Rows are searched one at a time, so a text that wraps onto the next row is not found.
  for (int row = 1; row <= rows_; ++row) {
    if (RowText(row).find(text) != std::string::npos) return true;
  }
  return false;
}

void TerminalModel::Feed(std::string_view bytes) {
  for (const char signedByte : bytes) {
    // Plain char may be signed; without the cast, bytes from 80h up could be negative and fail the
    // range tests below.
    const auto byte = static_cast<unsigned char>(signedByte);
    switch (state_) {
      case State::kGround:
        if (utf8Left_ > 0) {
          if ((byte & 0xC0) == 0x80) {
            // Each continuation byte adds six bits: E2 94 80 starts with 2, becomes 94h, then
            // 2500h, and is printed when none are left.
            utf8Value_ = (utf8Value_ << 6) | (byte & 0x3F);
            if (--utf8Left_ == 0) Print(utf8Value_);
            continue;
          }
          utf8Left_ = 0;
          Print(U'\uFFFD');  // a broken sequence; the byte is read afresh
        }
        if (byte == 0x1B) {
          state_ = State::kEscape;
          sequence_.clear();
        } else if (byte < 0x20 || byte == 0x7F || (!traits_.utf8 && byte >= 0x80 && byte < 0xA0)) {
          // Without UTF-8, 80h to 9Fh are control codes too. They end here and draw nothing.
          Control(byte);
        } else if (byte < 0x80 || !traits_.utf8) {
          // In a terminal without UTF-8 the byte's value is the code point itself, as in Latin-1.
          Print(byte);
        } else if ((byte & 0xE0) == 0xC0) {
          // The lead byte gives the top bits and the number of bytes to wait for; nothing is drawn
          // until the last one arrives.
          utf8Value_ = byte & 0x1F;
          utf8Left_ = 1;
        } else if ((byte & 0xF0) == 0xE0) {
          utf8Value_ = byte & 0x0F;
          utf8Left_ = 2;
        } else if ((byte & 0xF8) == 0xF0) {
          utf8Value_ = byte & 0x07;
          utf8Left_ = 3;
        } else {
          // A continuation byte without a lead byte, or a value from F8h up, can't start a
          // character.
          Print(U'\uFFFD');
        }
        break;
      case State::kEscape:
        if (byte == '[') {
          state_ = State::kCsi;
        } else if (byte == ']') {
          state_ = State::kOsc;
        } else if (byte >= 0x20 && byte <= 0x2F) {
          state_ = State::kEscapeIntermediate;  // ESC ( B and the like
          sequence_ += static_cast<char>(byte);
        } else {
          state_ = State::kGround;
          EscapeFinal(byte);
        }
        break;
      case State::kEscapeIntermediate:
        if (byte >= 0x20 && byte <= 0x2F) {
          sequence_ += static_cast<char>(byte);
        } else {
          // Sequences with other intermediates, such as ESC % G, are still read to their final
          // byte, so that it isn't printed as text.
          state_ = State::kGround;
          // ESC ( F and ESC ) F choose the character set of G0 and G1.
          if (sequence_ == "(") charsets_[0] = static_cast<char>(byte);
          if (sequence_ == ")") charsets_[1] = static_cast<char>(byte);
        }
        break;
      case State::kCsi:
        // Bytes before the final one collect in sequence_, which CsiFinal and its helpers parse
        // afterwards. It is cleared at the next ESC.
        if (byte >= 0x40 && byte <= 0x7E) {
          state_ = State::kGround;
          CsiFinal(byte);
        } else if (byte < 0x20) {
          Control(byte);  // controls inside a sequence act at once
        } else {
          sequence_ += static_cast<char>(byte);
        }
        break;
      case State::kOsc:
        // The text of an OSC sequence, such as a window title, is dropped. It ends with BEL or
        // with ESC and a backslash.
        if (byte == 0x07) state_ = State::kGround;
        if (byte == 0x1B) state_ = State::kOscEscape;
        break;
      case State::kOscEscape:
        state_ = byte == '\\' ? State::kGround : State::kOsc;
        break;
    }
  }
}

char32_t TerminalModel::InCharset(char32_t glyph) const {
  // DEC special graphics for 60h-7Eh: the line drawing the VT100 draws frames with.
  static constexpr char32_t kLineDrawing[] = {
      U'\u25C6', U'\u2592', U'\u2409', U'\u240C', U'\u240D', U'\u240A', U'\u00B0', U'\u00B1',
      U'\u2424', U'\u240B', U'\u2518', U'\u2510', U'\u250C', U'\u2514', U'\u253C', U'\u23BA',
      U'\u23BB', U'\u2500', U'\u23BC', U'\u23BD', U'\u251C', U'\u2524', U'\u2534', U'\u252C',
      U'\u2502', U'\u2264', U'\u2265', U'\u03C0', U'\u2260', U'\u00A3', U'\u00B7'};
  // shifted_ picks G0 or G1, and only the set named '0' is translated. For example 'q', 71h, is
  // entry 17, the horizontal line U+2500.
  if (charsets_[shifted_] == '0' && glyph >= 0x60 && glyph <= 0x7E)
    return kLineDrawing[glyph - 0x60];
  return glyph;
}

void TerminalModel::Print(char32_t glyph) {
  glyph = InCharset(glyph);
  // A glyph in the last column can leave the cursor there with the wrap still due, so filling the
  // bottom right cell needn't scroll the screen. The next glyph then wraps first, or with
  // auto-wrap off overwrites the last column.
  if (wrapPending_) {
    if (autoWrap_) {
      column_ = 0;
      LineFeed();
    }
    wrapPending_ = false;
  }
  if (insertMode_) {
    Cell* line = &At(0, row_);
    // Moves the rest of the row one cell right and loses its last cell. The ranges overlap, so the
    // copy must run from the right end.
    std::move_backward(line + column_, line + columns_ - 1, line + columns_);
  }
  Cell cell;
  cell.glyph = glyph;
  cell.rendition = rendition_;
  Cell& target = At(column_, row_);
  ++counts_.glyphWrites;
  // A write that changes neither glyph nor rendition is counted as unchanged, so tests can measure
  // needless output. In insert mode the row has just shifted, so the comparison would mean
  // nothing.
  if (target == cell && !insertMode_) {
    ++counts_.unchangedWrites;
    ++unchangedInAll_;
    // Only the first 32 positions are kept, counted from 1; the counters go on.
    if (counts_.unchangedAt.size() < 32) counts_.unchangedAt.emplace_back(column_ + 1, row_ + 1);
  }
  target = cell;
  lastGlyph_ = glyph;
  if (column_ == columns_ - 1) {
    // With the glitch trait the wrap waits for the next glyph. Without it, and with auto-wrap on,
    // the cursor goes to the next line at once, which scrolls at the bottom margin.
    if (traits_.eatNewlineGlitch || !autoWrap_) {
      wrapPending_ = true;
    } else {
      column_ = 0;
      LineFeed();
    }
  } else {
    ++column_;
  }
}

void TerminalModel::Control(unsigned char byte) {
  switch (byte) {
    case '\r':
      column_ = 0;
      wrapPending_ = false;
      break;
    case '\n':
    case 0x0B:
    case 0x0C:
      LineFeed();
      wrapPending_ = false;
      break;
    case '\b':
      if (column_ > 0) --column_;
      wrapPending_ = false;
      break;
    case '\t':
      // Tab stops are fixed at every eighth column: from 3 to 8, from 8 to 16. With 80 columns, 78
      // would give 80 and is held at 79.
      column_ = std::min(columns_ - 1, (column_ / 8 + 1) * 8);
      wrapPending_ = false;
      break;
    case 0x0E:  // shift out: G1
      shifted_ = 1;
      break;
    case 0x0F:  // shift in: G0
      shifted_ = 0;
      break;
    default:  // BEL, NUL: nothing to draw
      break;
  }
}

void TerminalModel::EscapeFinal(unsigned char byte) {
  switch (byte) {
    case 'M':
      ReverseLineFeed();
      break;
    case 'D':
      LineFeed();
      break;
    case 'E':
      column_ = 0;
      LineFeed();
      break;
    case '7':
      savedColumn_ = column_;
      savedRow_ = row_;
      break;
    case '8':
      column_ = savedColumn_;
      row_ = savedRow_;
      wrapPending_ = false;
      break;
    case 'c': {
      // A full reset replaces the whole object, so the write counts are set aside and put back;
      // otherwise a reset in the output would hide what was written before it.
      const WriteCounts counts = counts_;
      const long unchangedInAll = unchangedInAll_;
      *this = TerminalModel(columns_, rows_, traits_);
      counts_ = counts;
      unchangedInAll_ = unchangedInAll;
      break;
    }
    default:  // ESC = and ESC > (keypad modes) and others: nothing to draw
      break;
  }
}

int TerminalModel::Parameter(std::size_t index, int fallback) const {
  const std::vector<int> numbers = ParseParameters(sequence_);
  // A missing, empty or zero parameter takes the fallback: CSI 0 A moves up one row like CSI A,
  // and CSI ;5H means row 1, column 5. Sgr reads the numbers itself because 0 has a meaning there.
  if (index >= numbers.size() || numbers[index] <= 0) return fallback;
  return numbers[index];
}

void TerminalModel::CsiFinal(unsigned char byte) {
  const bool isPrivate = !sequence_.empty() && (sequence_[0] == '?' || sequence_[0] == '>' ||
                                                sequence_[0] == '=' || sequence_[0] == '<');
  const bool hasIntermediate = std::any_of(sequence_.begin(), sequence_.end(),
                                           [](char c) { return c >= 0x20 && c <= 0x2F; });
  // An intermediate byte gives the final byte another meaning, so these must leave before the
  // switch: CSI 2 SP @ is not an insertion of blanks.
  if (hasIntermediate) return;  // soft reset, cursor style and the like
  if (isPrivate) {
    if (byte == 'h' || byte == 'l') {
      const bool set = byte == 'h';
      // One sequence may carry several modes, as ?7;25h does. Private sequences return below
      // whatever their final byte, so CSI > 4 m is not taken for a change of rendition.
      for (const int mode : ParseParameters(sequence_)) {
        if (mode == 25) cursorVisible_ = set;
        if (mode == 7) autoWrap_ = set;
        if (mode == 1049 || mode == 47 || mode == 1047) {
          alternate_ = set;
          // The alternate screen is shown blank; the normal one is not modelled.
          std::fill(cells_.begin(), cells_.end(), Cell{});
        }
      }
    }
    return;
  }
  wrapPending_ = false;
  // The count for most commands, 1 if not given. Those with another default, such as J and K, ask
  // for the parameter themselves.
  const int n = Parameter(0, 1);
  switch (byte) {
    case 'H':
    case 'f':
      // Positions past the edge are held at it, so CSI 999;999H goes to the bottom right cell.
      row_ = std::clamp(Parameter(0, 1), 1, rows_) - 1;
      column_ = std::clamp(Parameter(1, 1), 1, columns_) - 1;
      break;
    case 'A':
      // Moving up stops at the top margin, unless the cursor is already above it; then it stops at
      // the first row. With the margin at row 2, 9 up from row 4 ends at 2, and from row 1 at 0.
      // Moving down mirrors this.
      row_ = std::max(row_ < scrollTop_ ? 0 : scrollTop_, row_ - n);
      break;
    case 'B':
      row_ = std::min(row_ > scrollBottom_ ? rows_ - 1 : scrollBottom_, row_ + n);
      break;
    case 'C':
      column_ = std::min(columns_ - 1, column_ + n);
      break;
    case 'D':
      column_ = std::max(0, column_ - n);
      break;
    case 'G':
    case '`':
      column_ = std::clamp(n, 1, columns_) - 1;
      break;
    case 'd':
      row_ = std::clamp(n, 1, rows_) - 1;
      break;
    case 'J': {
      const int mode = Parameter(0, 0);
      // Mode 0 erases from the cursor to the end, mode 1 from the start up to and including the
      // cursor's cell, and other modes the whole screen. The cursor stays where it is.
      if (mode == 0) {
        EraseCells(row_, column_, columns_ - 1);
        for (int row = row_ + 1; row < rows_; ++row)
          EraseCells(row, 0, columns_ - 1);
      } else if (mode == 1) {
        for (int row = 0; row < row_; ++row)
          EraseCells(row, 0, columns_ - 1);
        EraseCells(row_, 0, column_);
      } else {
        for (int row = 0; row < rows_; ++row)
          EraseCells(row, 0, columns_ - 1);
      }
      break;
    }
    case 'K': {
      const int mode = Parameter(0, 0);
      if (mode == 0) EraseCells(row_, column_, columns_ - 1);
      if (mode == 1) EraseCells(row_, 0, column_);
      if (mode == 2) EraseCells(row_, 0, columns_ - 1);
      break;
    }
    case 'X':
      // The end is inclusive, hence the - 1: a count of 1 erases just the cursor's cell. Nothing
      // shifts, unlike with P.
      EraseCells(row_, column_, std::min(columns_ - 1, column_ + n - 1));
      break;
    case 'b':
      // Repeats go through Print, so they wrap, insert and count like glyphs sent one by one.
      for (int i = 0; i < n; ++i)
        Print(lastGlyph_);
      break;
    case '@': {
      Cell* line = &At(0, row_);
      // The limit keeps the move inside the row: with 80 columns, the cursor at 78 and n = 5,
      // count is 2, nothing is moved and cells 78 and 79 are erased.
      const int count = std::min(n, columns_ - column_);
      std::move_backward(line + column_, line + columns_ - count, line + columns_);
      EraseCells(row_, column_, column_ + count - 1);
      break;
    }
    case 'P': {
      Cell* line = &At(0, row_);
      const int count = std::min(n, columns_ - column_);
      // The cells move left onto lower addresses, so a forward copy reads each one before
      // overwriting it. The places freed at the right end are then erased.
      std::move(line + column_ + count, line + columns_, line + column_);
      EraseCells(row_, columns_ - count, columns_ - 1);
      break;
    }
    case 'L':
      // Inserting lines scrolls only the part from the cursor's row to the bottom margin, and does
      // nothing with the cursor outside the margins. Deleting lines below follows the same rule.
      if (row_ >= scrollTop_ && row_ <= scrollBottom_) ScrollDown(row_, scrollBottom_, n);
      break;
    case 'M':
      if (row_ >= scrollTop_ && row_ <= scrollBottom_) ScrollUp(row_, scrollBottom_, n);
      break;
    case 'S':
      ScrollUp(scrollTop_, scrollBottom_, n);
      break;
    case 'T':
      ScrollDown(scrollTop_, scrollBottom_, n);
      break;
    case 'r':
      scrollTop_ = std::clamp(Parameter(0, 1), 1, rows_) - 1;
      scrollBottom_ = std::clamp(Parameter(1, rows_), 1, rows_) - 1;
      // A region needs at least two rows; CSI 5;5r therefore selects the whole screen, as CSI r
      // does through the fallbacks. Either way the cursor goes to the top left.
      if (scrollBottom_ <= scrollTop_) {
        scrollTop_ = 0;
        scrollBottom_ = rows_ - 1;
      }
      row_ = 0;
      column_ = 0;
      break;
    case 'm':
      Sgr();
      break;
    case 'h':
    case 'l':
      for (const int mode : ParseParameters(sequence_)) {
        if (mode == 4) insertMode_ = byte == 'h';
      }
      break;
    case 'n':
      // The report gives the row first, counted from 1, so a cursor at the top left answers with
      // 1;1.
      if (Parameter(0, 0) == 6) {
        replies_ += "\x1b[" + std::to_string(row_ + 1) + ";" + std::to_string(column_ + 1) + "R";
      }
      break;
    default:  // window titles (t), tab stops, device attributes: nothing to draw
      break;
  }
}

void TerminalModel::Sgr() {
  const std::vector<int> numbers = ParseParameters(sequence_);
  if (numbers.empty()) {
    rendition_ = {};
    return;
  }
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // An empty number counts as 0: in 1;;4 the middle one resets the bold, and only the underline
    // is left.
    const int code = numbers[i] < 0 ? 0 : numbers[i];
    if (code == 0) {
      rendition_ = {};
    } else if (code == 1) {
      rendition_.flags |= kBold;
    } else if (code == 2) {
      rendition_.flags |= kDim;
    } else if (code == 3) {
      rendition_.flags |= kItalic;
    } else if (code == 4) {
      rendition_.flags |= kUnderline;
    } else if (code == 5) {
      rendition_.flags |= kBlink;
    } else if (code == 7) {
      rendition_.flags |= kReverse;
    } else if (code == 8) {
      rendition_.flags |= kInvisible;
    } else if (code == 22) {
      // Bold and dim share this one code for switching off.
      rendition_.flags &= ~(kBold | kDim);
    } else if (code == 23) {
      rendition_.flags &= ~kItalic;
    } else if (code == 24) {
      rendition_.flags &= ~kUnderline;
    } else if (code == 25) {
      rendition_.flags &= ~kBlink;
    } else if (code == 27) {
      rendition_.flags &= ~kReverse;
    } else if (code == 28) {
      rendition_.flags &= ~kInvisible;
    } else if (code >= 30 && code <= 37) {
      // Colours are kept as palette numbers, with -1 as the default. A colour that TakesColour
      // refuses leaves the earlier one in place.
      if (TakesColour(code - 30)) rendition_.foreground = code - 30;
    } else if (code == 39) {
      rendition_.foreground = -1;
    } else if (code >= 40 && code <= 47) {
      if (TakesColour(code - 40)) rendition_.background = code - 40;
    } else if (code == 49) {
      rendition_.background = -1;
    } else if (code >= 90 && code <= 97) {
      // The bright range continues the palette at 8, so 94 becomes 12.
      if (TakesColour(code - 90 + 8)) rendition_.foreground = code - 90 + 8;
    } else if (code >= 100 && code <= 107) {
      if (TakesColour(code - 100 + 8)) rendition_.background = code - 100 + 8;
    } else if ((code == 38 || code == 48) && i + 2 < numbers.size() && numbers[i + 1] == 5) {
      if (TakesColour(numbers[i + 2]))
        (code == 38 ? rendition_.foreground : rendition_.background) = numbers[i + 2];
      // The colour's own parameters are skipped even if it was refused; otherwise the 5 and the 1
      // of 38;5;1 would be read as blink and bold.
      i += 2;
    } else if ((code == 38 || code == 48) && i + 4 < numbers.size() && numbers[i + 1] == 2) {
      // The bit above the 24 colour bits keeps direct colours apart from palette numbers:
      // 38;2;0;0;0 is stored as 1000000h, not as palette colour 0.
      if (traits_.colours >= 256)
        (code == 38 ? rendition_.foreground : rendition_.background) =
            0x1000000 | (numbers[i + 2] << 16) | (numbers[i + 3] << 8) | numbers[i + 4];
      i += 4;
    }
  }
}

void TerminalModel::LineFeed() {
  // Only the bottom margin scrolls. Below it the cursor moves down to the last row and then stays
  // there.
  if (row_ == scrollBottom_) {
    ScrollUp(scrollTop_, scrollBottom_, 1);
  } else if (row_ < rows_ - 1) {
    ++row_;
  }
}

void TerminalModel::ReverseLineFeed() {
  if (row_ == scrollTop_) {
    ScrollDown(scrollTop_, scrollBottom_, 1);
  } else if (row_ > 0) {
    --row_;
  }
}

void TerminalModel::ScrollUp(int top, int bottom, int count) {
  // A count larger than the region clears all of it. With rows 0 to 4 and a count of 2, rows 2 to
  // 4 move to 0 to 2, and rows 3 and 4 are erased.
  count = std::min(count, bottom - top + 1);
  for (int row = top; row <= bottom - count; ++row) {
    for (int column = 0; column < columns_; ++column)
      At(column, row) = At(column, row + count);
  }
  for (int row = bottom - count + 1; row <= bottom; ++row)
    EraseCells(row, 0, columns_ - 1);
}

void TerminalModel::ScrollDown(int top, int bottom, int count) {
  count = std::min(count, bottom - top + 1);
  // Runs from the bottom up, the reverse of ScrollUp, so that each row is copied before another is
  // written over it.
  for (int row = bottom; row >= top + count; --row) {
    for (int column = 0; column < columns_; ++column)
      At(column, row) = At(column, row - count);
  }
  for (int row = top; row < top + count; ++row)
    EraseCells(row, 0, columns_ - 1);
}

void TerminalModel::EraseCells(int row, int from, int to) {
  const Cell blank = Blank();
  // Both ends are inclusive and are cut to the row; if from is past to, nothing is erased or
  // counted.
  for (int column = std::max(0, from); column <= std::min(columns_ - 1, to); ++column) {
    At(column, row) = blank;
    ++counts_.erasedCells;
  }
}

}  // namespace horalis::testing
