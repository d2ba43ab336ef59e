// How a text attribute byte is shown on a curses terminal. The byte holds the foreground
// colour in bits 0-3 (CGA numbers 0-15), the background in bits 4-6 (0-7) and blink in
// bit 7. What the terminal can show decides the translation: sixteen colours directly,
// eight colours with bold standing in for the bright foregrounds, or no colours at all,
// where only reverse video, bold and blink are left.
#pragma once

#include <cstdint>

namespace horalis {

enum class ColourCapability { kMonochrome, kEightColours, kSixteenColours };

// Curses colour numbers (the order of the ANSI colours).
inline constexpr int kCursesBlack = 0, kCursesRed = 1, kCursesGreen = 2, kCursesYellow = 3,
                     kCursesBlue = 4, kCursesMagenta = 5, kCursesCyan = 6, kCursesWhite = 7;
// Added to a curses colour number for its bright version on a sixteen-colour terminal.
inline constexpr int kCursesBright = 8;

// Style flags of a cell, turned into curses attributes when the cell is drawn.
inline constexpr unsigned kStyleBold = 1u << 0;
inline constexpr unsigned kStyleBlink = 1u << 1;
inline constexpr unsigned kStyleReverse = 1u << 2;

struct CellStyle {
  int pair = 0;         // curses colour pair; 0 (the terminal's own colours) when monochrome
  int foreground = -1;  // curses colour of the pair, -1 when monochrome
  int background = -1;
  unsigned flags = 0;  // kStyle* bits
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// Curses colour of a CGA colour number 0-15 (8-15 are the bright versions, given as
// curses colour + kCursesBright).
int CursesColourOfCga(int cgaColour);

// Style of an attribute byte. Colour pairs are numbered from 1, one per combination of
// background and foreground the capability can tell apart.
CellStyle StyleOfAttribute(std::uint8_t attribute, ColourCapability capability);

// The highest pair number StyleOfAttribute gives for a capability (0 when monochrome).
int HighestColourPair(ColourCapability capability);

}  // namespace horalis
