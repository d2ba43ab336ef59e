/*
 * Checks how a CGA attribute byte turns into a curses colour pair, colours and style flags for
 * terminals with sixteen, eight or no colours. Two tables pin down chosen values, and two sweeps
 * over the attributes then check what a table cannot: that pairs are shared only between
 * attributes whose colours the terminal cannot tell apart, and that the blink bit changes nothing
 * but blinking. Hex and Name only word the failure messages.
 */
#include "platform/terminal/colour_mapping.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace horalis {
namespace {

// An attribute of at most FFh needs four bytes with the terminator, as in "1Fh"; snprintf would
// cut a longer text rather than overrun the buffer.
std::string Hex(int attribute) {
  char text[8];
  std::snprintf(text, sizeof text, "%02Xh", attribute);
  return text;
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a capability is added; monochrome leaves through the return after it.
const char* Name(ColourCapability capability) {
  switch (capability) {
    case ColourCapability::kSixteenColours:
      return "16 colours";
    case ColourCapability::kEightColours:
      return "8 colours";
    case ColourCapability::kMonochrome:
      break;
  }
  return "monochrome";
}

// Added to one of the eight curses colours to get its bright form: COLOR_BLUE is 4, so bright blue
// is 12.
constexpr int kBright = 8;

// CGA and curses give blue and red opposite bits: blue is 1 in CGA and 4 in curses, red the other
// way round. A mapping that passed numbers straight through would still get black, green, magenta
// and white right, so all sixteen are listed.
TEST(ColourMappingTest, CgaColoursBecomeTheirCursesColours) {
  struct Case {
    int cga;
    int curses;
  };
  const Case cases[] = {
      {0, COLOR_BLACK},
      {1, COLOR_BLUE},
      {2, COLOR_GREEN},
      {3, COLOR_CYAN},
      {4, COLOR_RED},
      {5, COLOR_MAGENTA},
      {6, COLOR_YELLOW},
      {7, COLOR_WHITE},
      {8, COLOR_BLACK + kBright},
      {9, COLOR_BLUE + kBright},
      {10, COLOR_GREEN + kBright},
      {11, COLOR_CYAN + kBright},
      {12, COLOR_RED + kBright},
      {13, COLOR_MAGENTA + kBright},
      {14, COLOR_YELLOW + kBright},
      {15, COLOR_WHITE + kBright},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CursesColourOfCga(c.cga), c.curses) << "CGA colour " << c.cga;
  }
}

// The expected pairs count in CGA order although the colours beside them are curses numbers. With
// sixteen colours the pair is 1 + 16 * background + foreground, so 1Fh gives 1 + 16 + 15 = 32;
// with eight it is 1 + 8 * background + the low three foreground bits, so 1Fh gives 1 + 8 + 7 = 16
// and the lost brightness shows up as bold. Monochrome expects pair 0 and colours of -1.
TEST(ColourMappingTest, AttributesGiveTheirStyleInEachCapability) {
  using enum ColourCapability;
  struct Case {
    int attribute;
    ColourCapability capability;
    CellStyle expected;
  };
  // The pair numbers as the terminal is told them: pair 1 is black on black, then 16 (or
  // 8) a background.
  const Case cases[] = {
      // white on blue
      {0x1F, kSixteenColours, {32, COLOR_WHITE + kBright, COLOR_BLUE, 0}},
      {0x1F, kEightColours, {16, COLOR_WHITE, COLOR_BLUE, kStyleBold}},
      {0x1F, kMonochrome, {0, -1, -1, kStyleBold}},
      // black on light grey
      {0x70, kSixteenColours, {113, COLOR_BLACK, COLOR_WHITE, 0}},
      {0x70, kEightColours, {57, COLOR_BLACK, COLOR_WHITE, 0}},
      {0x70, kMonochrome, {0, -1, -1, kStyleReverse}},
      // blinking light red on blue
      {0x9C, kSixteenColours, {29, COLOR_RED + kBright, COLOR_BLUE, kStyleBlink}},
      {0x9C, kEightColours, {13, COLOR_RED, COLOR_BLUE, kStyleBold | kStyleBlink}},
      {0x9C, kMonochrome, {0, -1, -1, kStyleBold | kStyleBlink}},
      // light red on blue
      {0x1C, kSixteenColours, {29, COLOR_RED + kBright, COLOR_BLUE, 0}},
      {0x1C, kEightColours, {13, COLOR_RED, COLOR_BLUE, kStyleBold}},
      {0x1C, kMonochrome, {0, -1, -1, kStyleBold}},
      // light grey on black, the normal text
      {0x07, kSixteenColours, {8, COLOR_WHITE, COLOR_BLACK, 0}},
      {0x07, kEightColours, {8, COLOR_WHITE, COLOR_BLACK, 0}},
      {0x07, kMonochrome, {0, -1, -1, 0}},
      // dark grey on black, the colour of shadows
      {0x08, kSixteenColours, {9, COLOR_BLACK + kBright, COLOR_BLACK, 0}},
      {0x08, kEightColours, {1, COLOR_BLACK, COLOR_BLACK, kStyleBold}},
      // yellow on red, brown on cyan
      {0x4E, kSixteenColours, {79, COLOR_YELLOW + kBright, COLOR_RED, 0}},
      {0x36, kEightColours, {31, COLOR_YELLOW, COLOR_CYAN, 0}},
      // the last pair of each capability
      {0xFF, kSixteenColours, {128, COLOR_WHITE + kBright, COLOR_WHITE, kStyleBlink}},
      {0xFF, kEightColours, {64, COLOR_WHITE, COLOR_WHITE, kStyleBold | kStyleBlink}},
      {0xFF, kMonochrome, {0, -1, -1, kStyleReverse | kStyleBold | kStyleBlink}},
      // only a light grey background is inverse on a monochrome terminal
      {0x60, kMonochrome, {0, -1, -1, 0}},
      {0x74, kMonochrome, {0, -1, -1, kStyleReverse}},
  };
  for (const Case& c : cases) {
    const CellStyle style = StyleOfAttribute(static_cast<std::uint8_t>(c.attribute), c.capability);
    const std::string where = Hex(c.attribute) + " with " + Name(c.capability);
    // Compared field by field, so that a failure names the part of the style that is wrong.
    EXPECT_EQ(style.pair, c.expected.pair) << where;
    EXPECT_EQ(style.foreground, c.expected.foreground) << where;
    EXPECT_EQ(style.background, c.expected.background) << where;
    EXPECT_EQ(style.flags, c.expected.flags) << where;
  }
}

// Two attributes share a pair exactly when the capability cannot tell their colours apart,
// and no pair lies outside 1 to HighestColourPair.
TEST(ColourMappingTest, PairsMatchTheColoursEachCapabilityDistinguishes) {
  struct Case {
    ColourCapability capability;
    int foregroundMask;  // foreground bits that pick the colour pair
  };
  const Case cases[] = {{ColourCapability::kSixteenColours, 0x0F},
                        {ColourCapability::kEightColours, 0x07}};
  for (const Case& c : cases) {
    std::set<int> pairs;
    // Stops before 80h because the blink bit picks no colour; the next test covers the upper half.
    for (int first = 0; first < 0x80; ++first) {
      const CellStyle a = StyleOfAttribute(static_cast<std::uint8_t>(first), c.capability);
      pairs.insert(a.pair);
      EXPECT_GE(a.pair, 1) << Hex(first) << " with " << Name(c.capability);
      EXPECT_LE(a.pair, HighestColourPair(c.capability))
          << Hex(first) << " with " << Name(c.capability);
      // Looking only at smaller attributes meets each combination of two once, and never an
      // attribute with itself.
      for (int second = 0; second < first; ++second) {
        const CellStyle b = StyleOfAttribute(static_cast<std::uint8_t>(second), c.capability);
        // With sixteen colours the mask is 7Fh and every attribute needs its own pair. With eight
        // it is 77h, so 07h and 0Fh have to share one.
        const int colourBits = 0x70 | c.foregroundMask;
        const bool sameColours = (first & colourBits) == (second & colourBits);
        EXPECT_EQ(a.pair == b.pair, sameColours)
            << Hex(first) << " and " << Hex(second) << " with " << Name(c.capability);
      }
    }
    // Together with the range checks above, this count shows that the numbers have no gaps: every
    // pair from 1 to the highest is used by some attribute.
    EXPECT_EQ(static_cast<int>(pairs.size()), HighestColourPair(c.capability))
        << Name(c.capability);
  }
}

TEST(ColourMappingTest, BlinkBitOnlyAddsBlinking) {
  for (const ColourCapability capability :
       {ColourCapability::kSixteenColours, ColourCapability::kEightColours,
        ColourCapability::kMonochrome}) {
    for (int attribute = 0; attribute < 0x80; ++attribute) {
      const CellStyle steady = StyleOfAttribute(static_cast<std::uint8_t>(attribute), capability);
      CellStyle expected = steady;
      expected.flags |= kStyleBlink;
      // Needed because setting the flag in `expected` would hide a steady style that blinks
      // already: both sides of the next comparison would then agree.
      EXPECT_EQ(steady.flags & kStyleBlink, 0u) << Hex(attribute) << " with " << Name(capability);
      EXPECT_EQ(StyleOfAttribute(static_cast<std::uint8_t>(attribute | 0x80), capability), expected)
          << Hex(attribute | 0x80) << " with " << Name(capability);
    }
  }
}

}  // namespace
}  // namespace horalis
