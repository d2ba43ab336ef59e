#include "platform/terminal/curses_display.h"

#include <curses.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "platform/terminal/size_notice.h"

namespace horalis {

static_assert(kCursesBlack == COLOR_BLACK && kCursesRed == COLOR_RED &&
              kCursesGreen == COLOR_GREEN && kCursesYellow == COLOR_YELLOW &&
              kCursesBlue == COLOR_BLUE && kCursesMagenta == COLOR_MAGENTA &&
              kCursesCyan == COLOR_CYAN && kCursesWhite == COLOR_WHITE);

namespace {

// DECSCUSR style 3: blinking underline, the cursor of the DOS text screen.
constexpr int kBlinkingUnderline = 3;

// Sends a terminfo string at once. putp writes to stdout's buffer, not to curses' own, so
// it is flushed right away; callers send it after curses has flushed what it had.
void SendNow(const char* sequence) {
  putp(sequence);
  std::fflush(stdout);
}

// A terminfo string capability, or nullptr when the terminal does not have it.
const char* StringCapability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || reinterpret_cast<std::intptr_t>(value) == -1) return nullptr;
  return value;
}

bool InitialisePairs(ColourCapability capability) {
  for (int attribute = 0; attribute < 0x80; ++attribute) {
    const CellStyle style = StyleOfAttribute(static_cast<std::uint8_t>(attribute), capability);
    if (init_pair(static_cast<short>(style.pair), static_cast<short>(style.foreground),
                  static_cast<short>(style.background)) == ERR) {
      return false;
    }
  }
  return true;
}

// The richest colour set the terminal can show with one pair per colour combination.
ColourCapability SetUpColours() {
  if (!has_colors() || start_color() == ERR) return ColourCapability::kMonochrome;
  if (COLORS >= 16 && InitialisePairs(ColourCapability::kSixteenColours)) {
    return ColourCapability::kSixteenColours;
  }
  if (COLORS >= 8 && InitialisePairs(ColourCapability::kEightColours)) {
    return ColourCapability::kEightColours;
  }
  return ColourCapability::kMonochrome;
}

attr_t CursesAttributes(unsigned flags) {
  attr_t attributes = A_NORMAL;
  if ((flags & kStyleBold) != 0) attributes |= A_BOLD;
  if ((flags & kStyleBlink) != 0) attributes |= A_BLINK;
  if ((flags & kStyleReverse) != 0) attributes |= A_REVERSE;
  return attributes;
}

}  // namespace

CursesDisplay::CursesDisplay() : capability_(SetUpColours()) {
  for (std::size_t byte = 0; byte < glyphs_.size(); ++byte) {
    auto glyph = static_cast<wchar_t>(Cp437Glyph(static_cast<std::uint8_t>(byte)));
    // A glyph the locale cannot show in one cell would shift the rest of the row.
    if (wcwidth(glyph) != 1) glyph = L'?';
    glyphs_[byte] = glyph;
    styles_[byte] = StyleOfAttribute(static_cast<std::uint8_t>(byte), capability_);
  }
  cursorStyle_ = StringCapability("Ss");
  cursorStyleReset_ = StringCapability("Se");
}

CursesDisplay::~CursesDisplay() {
  if (cursorStyleChanged_ && cursorStyleReset_ != nullptr) SendNow(cursorStyleReset_);
}

bool CursesDisplay::Present(const TextScreen& screen, int column, int row, CursorShape shape) {
  int rows = 0;
  int columns = 0;
  getmaxyx(stdscr, rows, columns);
  if (!TerminalFitsScreen(columns, rows)) {
    ShowNotice(columns, rows);
    return false;
  }
  if (!shownValid_) erase();  // a full redraw also blanks what lies beside the screen
  for (int y = 1; y <= kScreenRows; ++y) {
    for (int x = 1; x <= kScreenColumns; ++x) {
      const std::size_t offset = TextScreen::Offset(x, y);
      if (shownValid_ && screen.bytes[offset] == shown_[offset] &&
          screen.bytes[offset + 1] == shown_[offset + 1]) {
        continue;
      }
      DrawCell(x, y, screen.bytes[offset], screen.bytes[offset + 1]);
    }
  }
  shown_ = screen.bytes;
  shownValid_ = true;
  noticeShown_ = false;
  move(std::clamp(row, 1, kScreenRows) - 1, std::clamp(column, 1, kScreenColumns) - 1);
  ShowCursor(shape.Visible());
  refresh();
  if (cursorStyleDue_) {
    SendNow(tiparm(cursorStyle_, kBlinkingUnderline));
    cursorStyleDue_ = false;
    cursorStyleChanged_ = true;
  }
  return true;
}

void CursesDisplay::Resized() {
  shownValid_ = false;
  noticeShown_ = false;
  clearok(curscr, TRUE);  // the terminal may have rearranged what it showed
}

void CursesDisplay::DrawCell(int column, int row, std::uint8_t character, std::uint8_t attribute) {
  const wchar_t text[2] = {glyphs_[character], L'\0'};
  const CellStyle& style = styles_[attribute];
  cchar_t cell{};
  setcchar(&cell, text, CursesAttributes(style.flags), static_cast<short>(style.pair), nullptr);
  // In the bottom right corner curses reports that the cursor cannot move on; the cell is
  // drawn all the same.
  mvadd_wch(row - 1, column - 1, &cell);
}

void CursesDisplay::ShowNotice(int columns, int rows) {
  if (noticeShown_ && noticeColumns_ == columns && noticeRows_ == rows) return;
  erase();
  const std::vector<std::string> lines = TooSmallNotice(columns, rows);
  for (int y = 0; y < rows && static_cast<std::size_t>(y) < lines.size(); ++y) {
    mvaddstr(y, 0, lines[static_cast<std::size_t>(y)].c_str());
  }
  ShowCursor(false);
  refresh();
  noticeShown_ = true;
  noticeColumns_ = columns;
  noticeRows_ = rows;
  shownValid_ = false;  // the screen has to be drawn in full once it fits again
}

void CursesDisplay::ShowCursor(bool visible) {
  const int wanted = visible ? 1 : 0;
  if (cursorVisible_ == wanted) return;
  curs_set(wanted);
  cursorVisible_ = wanted;
  // Showing the cursor may reset its style on some terminals, so the style follows.
  cursorStyleDue_ = visible && cursorStyle_ != nullptr;
}

}  // namespace horalis
