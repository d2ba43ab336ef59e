#include "support/encoder_check.h"

#include <cstdio>
#include <utility>

#include "common/utf8.h"

namespace horalis::testing {

namespace {

// How many differing cells a report names before it stops.
constexpr int kCellsReported = 8;

// Stand-ins for the terminal's own colours in the shown background of a blank.
constexpr int kDefaultBackground = -1;
constexpr int kDefaultForeground = -2;

int ShownBackground(const Rendition& rendition) {
  if ((rendition.flags & kReverse) == 0)
    return rendition.background < 0 ? kDefaultBackground : rendition.background;
  return rendition.foreground < 0 ? kDefaultForeground : rendition.foreground;
}

std::string Describe(const Cell& cell) {
  std::string text = "'";
  utf8::Append(text, cell.glyph);
  char rest[64];
  std::snprintf(rest, sizeof rest, "' fg %d bg %d flags %02X", cell.rendition.foreground,
                cell.rendition.background, cell.rendition.flags);
  return text + rest;
}

}  // namespace

Cell MeantCell(const TerminalProfile& profile, std::uint8_t character, std::uint8_t attribute) {
  const CellStyle style = StyleOfAttribute(attribute, profile.colours);
  Cell cell;
  cell.glyph = profile.shownGlyphs[character];
  cell.rendition.foreground = style.foreground;
  cell.rendition.background = style.background;
  // A rendition the entry has no string for cannot be shown (xterm-mono does not blink).
  const TerminalStrings& strings = profile.strings;
  if ((style.flags & kStyleBold) != 0 && !strings.bold.empty()) cell.rendition.flags |= kBold;
  if ((style.flags & kStyleBlink) != 0 && !strings.blink.empty()) cell.rendition.flags |= kBlink;
  if ((style.flags & kStyleReverse) != 0 && !strings.reverse.empty())
    cell.rendition.flags |= kReverse;
  return cell;
}

bool LooksAlike(const Cell& shown, const Cell& meant) {
  if (shown.glyph != meant.glyph) return false;
  if (meant.glyph != U' ') return shown.rendition == meant.rendition;
  return ShownBackground(shown.rendition) == ShownBackground(meant.rendition) &&
         (shown.rendition.flags & kUnderline) == (meant.rendition.flags & kUnderline);
}

EncoderRun::EncoderRun(const TerminalProfile& profile)
    : profile_(profile),
      encoder_(profile.strings, profile.colours, profile.glyphs, kScreenColumns, kScreenRows),
      model_(kScreenColumns, kScreenRows, profile.traits) {}

void EncoderRun::Present(const ShownScreen& screen) {
  std::string out;
  if (!screen.cursorVisible && cursorVisible_ != false) {
    out += FillCapability(profile_.hideCursor);
    cursorVisible_ = false;
  }
  std::optional<std::pair<int, int>> cursor;
  if (screen.cursorVisible) cursor = std::pair{screen.cursorColumn, screen.cursorRow};
  out += encoder_.Encode(screen.bytes, shown_ ? &*shown_ : nullptr, cursor);
  if (screen.cursorVisible && cursorVisible_ != true) {
    out += FillCapability(profile_.showCursor);
    cursorVisible_ = true;
  }
  shown_ = screen.bytes;
  model_.Feed(out);
  lastBytes_ = std::move(out);
}

std::vector<std::string> EncoderRun::Differences(const ShownScreen& screen) const {
  std::vector<std::string> differences;
  int cells = 0;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const std::size_t offset = TextScreen::Offset(column, row);
      const Cell meant = MeantCell(profile_, screen.bytes[offset], screen.bytes[offset + 1]);
      const Cell& shown = model_.CellAt(column, row);
      if (LooksAlike(shown, meant)) continue;
      if (++cells > kCellsReported) continue;
      char where[48];
      std::snprintf(where, sizeof where, "row %d column %d: ", row, column);
      differences.push_back(where + Describe(shown) + ", meant " + Describe(meant));
    }
  }
  if (cells > kCellsReported) differences.push_back(std::to_string(cells) + " cells differ in all");
  // A terminal without civis always shows its cursor.
  const bool canHide = !profile_.hideCursor.empty();
  const bool visibleMeant = screen.cursorVisible || !canHide;
  if (model_.CursorVisible() != visibleMeant)
    differences.push_back(std::string("cursor ") + (model_.CursorVisible() ? "shown" : "hidden"));
  if (screen.cursorVisible &&
      (model_.CursorColumn() != screen.cursorColumn || model_.CursorRow() != screen.cursorRow)) {
    differences.push_back("cursor at " + std::to_string(model_.CursorColumn()) + "," +
                          std::to_string(model_.CursorRow()) + ", meant " +
                          std::to_string(screen.cursorColumn) + "," +
                          std::to_string(screen.cursorRow));
  }
  return differences;
}

std::vector<std::string> DifferencesOfFrames(const TerminalProfile& profile,
                                             const std::vector<ShownScreen>& screens) {
  EncoderRun run(profile);
  std::vector<std::string> differences;
  for (std::size_t frame = 0; frame < screens.size(); ++frame) {
    run.Present(screens[frame]);
    for (std::string& line : run.Differences(screens[frame]))
      differences.push_back("frame " + std::to_string(frame + 1) + ": " + std::move(line));
  }
  return differences;
}

}  // namespace horalis::testing
