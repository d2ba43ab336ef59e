/*
 * Translates CGA attribute bytes into curses terms in three steps: split the byte into foreground,
 * background and blink, renumber the colours, then express brightness as the capability allows.
 * The functions keep no state, so the same byte and capability give the same style.
 */
#include "platform/terminal/colour_mapping.h"

#include <array>

namespace horalis {

namespace {

// CGA order: black, blue, green, cyan, red, magenta, brown, light grey.
constexpr std::array<int, 8> kCursesOfCga = {kCursesBlack,  kCursesBlue, kCursesGreen,
                                             kCursesCyan,   kCursesRed,  kCursesMagenta,
                                             kCursesYellow, kCursesWhite};

constexpr int kLightGrey = 7;

}  // namespace

// Bit 3 is brightness and stays apart from the table lookup: CGA 1 (blue) gives 4, CGA 9 gives 4 +
// 8 = 12.
int CursesColourOfCga(int cgaColour) {
  const int base = kCursesOfCga[static_cast<std::size_t>(cgaColour & 7)];
  return (cgaColour & 8) != 0 ? base + kCursesBright : base;
}

CellStyle StyleOfAttribute(std::uint8_t attribute, ColourCapability capability) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  const bool bright = (foreground & 8) != 0;
  CellStyle style;
  if ((attribute & 0x80) != 0) style.flags |= kStyleBlink;
  switch (capability) {
    case ColourCapability::kSixteenColours:
      // Pair 0 stays free for the terminal's own colours. Attribute 0x1E (foreground 14,
      // background 1) gives 1 + 16 + 14 = 31.
      style.pair = 1 + background * 16 + foreground;
      style.foreground = CursesColourOfCga(foreground);
      style.background = CursesColourOfCga(background);
      break;
    case ColourCapability::kEightColours:
      // Bright and normal foregrounds share a pair and differ only in bold: 0x1E and 0x16 both
      // give 1 + 8 + 6 = 15.
      style.pair = 1 + background * 8 + (foreground & 7);
      style.foreground = CursesColourOfCga(foreground & 7);
      style.background = CursesColourOfCga(background);
      if (bright) style.flags |= kStyleBold;
      break;
    case ColourCapability::kMonochrome:
      // As on a monochrome adapter: a light grey background is inverse video.
      if (background == kLightGrey) style.flags |= kStyleReverse;
      if (bright) style.flags |= kStyleBold;
      break;
  }
  return style;
}

int HighestColourPair(ColourCapability capability) {
  switch (capability) {
    case ColourCapability::kSixteenColours:
      // Must match the numbering in StyleOfAttribute: 1 + 7 * 16 + 15 = 128.
      return 8 * 16;
    case ColourCapability::kEightColours:
      return 8 * 8;
    case ColourCapability::kMonochrome:
      break;
  }
  return 0;
}

}  // namespace horalis
