#include "platform/terminal/terminal_display.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cwchar>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/cp437.h"
#include "common/utf8.h"
#include "platform/terminal/size_notice.h"
#include "platform/terminal/terminal_description.h"
#include "platform/terminal/terminal_output.h"
#include "platform/terminal/terminal_size.h"
#include "platform/terminal/terminal_strings.h"

namespace horalis {

namespace {

// DECSCUSR style 3: blinking underline, the cursor of the DOS text screen.
constexpr int kBlinkingUnderline = 3;

// A character in the bytes of the locale's character set, "?" where it has none.
std::string LocaleText(wchar_t character) {
  char buffer[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t length = std::wcrtomb(buffer, character, &state);
  if (length == static_cast<std::size_t>(-1) || length == 0) return "?";
  return std::string(buffer, length);
}

// The glyph of every code page 437 byte as the terminal wants it: one cell wide each.
std::array<std::string, 256> GlyphTexts() {
  std::array<std::string, 256> texts;
  for (std::size_t byte = 0; byte < texts.size(); ++byte) {
    auto glyph = static_cast<wchar_t>(Cp437Glyph(static_cast<std::uint8_t>(byte)));
    // A glyph the locale cannot show in one cell would shift the rest of the row.
    if (wcwidth(glyph) != 1) glyph = L'?';
    texts[byte] = LocaleText(glyph);
  }
  return texts;
}

// A UTF-8 text in the locale's character set.
std::string LocaleTextOfUtf8(const std::string& utf8Text) {
  std::string text;
  for (std::size_t pos = 0; pos < utf8Text.size();)
    text += LocaleText(static_cast<wchar_t>(utf8::TakeCodePoint(utf8Text, pos)));
  return text;
}

}  // namespace

TerminalDisplay::TerminalDisplay()
    : capability_(DetectColours()),
      encoder_(ReadTerminalStrings(), capability_, GlyphTexts(), kScreenColumns, kScreenRows),
      cursorStyle_(StringCapability("Ss")),
      cursorStyleReset_(StringCapability("Se")) {
  std::tie(columns_, rows_) = TerminalSize(STDOUT_FILENO, STDIN_FILENO);
  encoder_.SetTerminalSize(columns_, rows_);
}

TerminalDisplay::~TerminalDisplay() {
  Leave();
}

void TerminalDisplay::Leave() {
  // Whatever way the program ends or stops, nothing of it stays on the screen: it is
  // cleared in the terminal's own colours with the cursor in the top left corner, where a
  // shell expects it on a terminal without an alternate screen.
  std::string out = encoder_.ClearTerminal() + encoder_.MoveCursor(1, 1);
  if (cursorStyleChanged_) out += FillCapability(cursorStyleReset_);
  Emit(out);
  encoder_.Forget();
  shownValid_ = false;
  noticeShown_ = false;
  cursorStyleChanged_ = false;
  cursorStyleDue_ = false;
  cursorVisible_ = -1;  // the end of the takeover shows it; the next frame sets it again
}

void TerminalDisplay::Bell() {
  std::string bell = StringCapability("bel");
  if (bell.empty()) bell = StringCapability("flash");
  Emit(FillCapability(bell));
}

bool TerminalDisplay::Present(const TextScreen& screen, int column, int row, CursorShape shape) {
  if (!TerminalFitsScreen(columns_, rows_)) {
    ShowNotice();
    return false;
  }
  column = std::clamp(column, 1, kScreenColumns);
  row = std::clamp(row, 1, kScreenRows);
  const bool visible = shape.Visible();
  if (shownValid_ && screen.bytes == shown_ && cursorVisible_ == (visible ? 1 : 0) &&
      (!visible || (column == shownColumn_ && row == shownRow_))) {
    return true;  // nothing changed: not a byte to write
  }
  if (!visible) ShowCursor(false);  // before drawing, so that it does not run across the screen
  std::optional<std::pair<int, int>> cursor;
  if (visible) cursor = std::pair{column, row};
  if (!Emit(encoder_.Encode(screen.bytes, shownValid_ ? &shown_ : nullptr, cursor))) {
    // The terminal took only part of the frame: what it shows is not known, so the next
    // frame is drawn in full.
    shownValid_ = false;
    encoder_.Forget();
    return true;
  }
  shown_ = screen.bytes;
  shownValid_ = true;
  shownColumn_ = column;
  shownRow_ = row;
  noticeShown_ = false;
  if (visible) ShowCursor(true);
  if (cursorStyleDue_) {
    Emit(FillCapability(cursorStyle_, kBlinkingUnderline));
    cursorStyleDue_ = false;
    cursorStyleChanged_ = true;
  }
  return true;
}

void TerminalDisplay::Resized() {
  std::tie(columns_, rows_) = TerminalSize(STDOUT_FILENO, STDIN_FILENO);
  encoder_.SetTerminalSize(columns_, rows_);
  shownValid_ = false;
  noticeShown_ = false;
  // After a stop the terminal may have taken back its own cursor style.
  cursorStyleDue_ = cursorVisible_ == 1 && !cursorStyle_.empty();
}

void TerminalDisplay::ShowNotice() {
  if (noticeShown_) return;
  ShowCursor(false);
  std::string out = encoder_.ClearTerminal();
  const std::vector<std::string> lines = TooSmallNotice(columns_, rows_);
  for (int y = 1; y <= rows_ && static_cast<std::size_t>(y) <= lines.size(); ++y) {
    out += encoder_.MoveCursor(1, y);
    out += LocaleTextOfUtf8(lines[static_cast<std::size_t>(y - 1)]);
    encoder_.Forget();
  }
  Emit(out);
  encoder_.Forget();
  noticeShown_ = true;
  shownValid_ = false;  // the screen has to be drawn in full once it fits again
}

void TerminalDisplay::ShowCursor(bool visible) {
  const int wanted = visible ? 1 : 0;
  if (cursorVisible_ == wanted) return;
  Emit(FillCapability(StringCapability(visible ? "cnorm" : "civis")));
  cursorVisible_ = wanted;
  // Showing the cursor may reset its style on some terminals, so the style follows.
  cursorStyleDue_ = visible && !cursorStyle_.empty();
}

bool TerminalDisplay::Emit(const std::string& bytes) {
  return WriteToTerminal(STDOUT_FILENO, bytes);
}

}  // namespace horalis
