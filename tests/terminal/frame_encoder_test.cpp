#include "platform/terminal/frame_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/cp437.h"

namespace horalis {
namespace {

// The strings of xterm-256color, which has everything the encoder can use.
TerminalStrings Xterm() {
  TerminalStrings s;
  s.cursorAddress = "\x1b[%i%p1%d;%p2%dH";
  s.columnAddress = "\x1b[%i%p1%dG";
  s.rowAddress = "\x1b[%i%p1%dd";
  s.parmRight = "\x1b[%p1%dC";
  s.parmLeft = "\x1b[%p1%dD";
  s.cursorRight = "\x1b[C";
  s.cursorLeft = "\b";
  s.carriageReturn = "\r";
  s.eraseChars = "\x1b[%p1%dX";
  s.repeatChar = "%p1%c\x1b[%p2%{1}%-%db";
  s.exitAttributes = "\x1b(B\x1b[m";
  s.originalPair = "\x1b[39;49m";
  s.foreground = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
  s.background = "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
  s.bold = "\x1b[1m";
  s.blink = "\x1b[5m";
  s.reverse = "\x1b[7m";
  s.clearScreen = "\x1b[H\x1b[2J";
  s.exitAutoMargins = "\x1b[?7l";
  s.enterAutoMargins = "\x1b[?7h";
  s.autoMargins = true;
  s.eatNewlineGlitch = true;
  s.backColourErase = true;
  return s;
}

// tmux and screen: neither repeat nor erase in colour.
TerminalStrings Screen() {
  TerminalStrings s = Xterm();
  s.eraseChars.clear();
  s.repeatChar.clear();
  s.exitAutoMargins.clear();
  s.enterAutoMargins.clear();
  s.backColourErase = false;
  return s;
}

std::array<std::string, 256> Glyphs() {
  std::array<std::string, 256> glyphs;
  for (int byte = 0; byte < 256; ++byte)
    glyphs[static_cast<std::size_t>(byte)] = Cp437ToUtf8(std::string(1, static_cast<char>(byte)));
  return glyphs;
}

ScreenBytes Filled(std::uint8_t character, std::uint8_t attribute) {
  ScreenBytes screen{};
  for (std::size_t i = 0; i < screen.size(); i += 2) {
    screen[i] = character;
    screen[i + 1] = attribute;
  }
  return screen;
}

void Put(ScreenBytes& screen, int column, int row, std::uint8_t character, std::uint8_t attribute) {
  screen[TextScreen::Offset(column, row)] = character;
  screen[TextScreen::Offset(column, row) + 1] = attribute;
}

// An encoder that has drawn `screen` in full, so that the terminal's state is known.
FrameEncoder Drawn(const ScreenBytes& screen, TerminalStrings strings = Xterm(),
                   ColourCapability colours = ColourCapability::kSixteenColours) {
  FrameEncoder encoder(std::move(strings), colours, Glyphs(), 80, 25);
  encoder.Encode(screen, nullptr, std::pair{1, 1});
  return encoder;
}

TEST(FrameEncoderTest, NothingChangedWritesNothing) {
  const ScreenBytes screen = Filled(' ', 0x1F);
  FrameEncoder encoder = Drawn(screen);
  EXPECT_EQ(encoder.Encode(screen, &screen, std::pair{1, 1}), "");
}

TEST(FrameEncoderTest, ATypedCharacterCostsItselfOnceTheColoursAreSet) {
  ScreenBytes before = Filled(' ', 0x1F);
  for (int column = 21; column <= 24; ++column)
    Put(before, column, 7, '0', 0x70);
  FrameEncoder encoder = Drawn(before);
  ScreenBytes after = before;
  Put(after, 21, 7, '1', 0x70);
  // From the cursor at the top left: the move, the colours of the field, the character.
  EXPECT_EQ(encoder.Encode(after, &before, std::pair{22, 7}), "\x1b[7;21H\x1b[30m\x1b[47m1");
  ScreenBytes next = after;
  Put(next, 22, 7, '9', 0x70);
  // The cursor is already there and the colours are still set.
  EXPECT_EQ(encoder.Encode(next, &after, std::pair{23, 7}), "9");
}

TEST(FrameEncoderTest, UnchangedCellsBetweenChangesAreWrittenAgainOnlyWhereThatIsShorter) {
  // Row 3 is "x" in white on blue; the cells named change, the others stay.
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::uint8_t>> changes;  // column, new character
    std::uint8_t gapCharacter;                          // the unchanged cells 11-14
    std::uint8_t gapAttribute;
    std::string bytes;
  } cases[] = {
      {"one cell between: the glyph (1 byte) instead of the step (3)",
       {{10, 'a'}, {12, 'b'}},
       'x',
       0x1F,
       "\x1b[3;10Haxb"},
      {"three cells: 3 bytes instead of 4", {{10, 'a'}, {14, 'b'}}, 'x', 0x1F, "\x1b[3;10Haxxxb"},
      {"four cells cost as much as the step, which is taken",
       {{10, 'a'}, {15, 'b'}},
       'x',
       0x1F,
       "\x1b[3;10Ha\x1b[4Cb"},
      {"cells in other colours are stepped over",
       {{10, 'a'}, {12, 'b'}},
       'x',
       0x70,
       "\x1b[3;10Ha\x1b[Cb"},
      {"a glyph of three bytes costs as much as the step",
       {{10, 'a'}, {12, 'b'}},
       0xC4,
       0x1F,
       "\x1b[3;10Ha\x1b[Cb"},
  };
  for (const Case& c : cases) {
    ScreenBytes before = Filled('x', 0x1F);
    for (int column = 11; column <= 14; ++column)
      Put(before, column, 3, c.gapCharacter, c.gapAttribute);
    FrameEncoder encoder = Drawn(before);
    ScreenBytes after = before;
    for (const auto& [column, character] : c.changes)
      Put(after, column, 3, character, 0x1F);
    EXPECT_EQ(encoder.Encode(after, &before, std::nullopt), c.bytes) << c.what;
  }
}

TEST(FrameEncoderTest, RunsOfOneCharacterAreRepeatedWhereTheTerminalCan) {
  const ScreenBytes before = Filled(' ', 0x1F);
  ScreenBytes after = before;
  for (int column = 2; column <= 79; ++column)
    Put(after, column, 1, '-', 0x1F);
  // The cursor waits in the top left corner: one step right, then the run.
  FrameEncoder xterm = Drawn(before);
  EXPECT_EQ(xterm.Encode(after, &before, std::nullopt), "\x1b[C-\x1b[77b");
  FrameEncoder tmux = Drawn(before, Screen());
  EXPECT_EQ(tmux.Encode(after, &before, std::nullopt), "\x1b[C" + std::string(78, '-'));
}

TEST(FrameEncoderTest, AttributesAreSwitchedOffByAResetAndTheColoursSetAgain) {
  const ScreenBytes before = Filled(' ', 0x1F);
  FrameEncoder encoder = Drawn(before);
  ScreenBytes blinking = before;
  Put(blinking, 1, 2, 'A', 0x9C);  // blinking light red on blue
  EXPECT_EQ(encoder.Encode(blinking, &before, std::nullopt), "\x1b[2d\x1b[5m\x1b[91mA");
  ScreenBytes after = blinking;
  Put(after, 1, 3, 'B', 0x1F);
  EXPECT_EQ(encoder.Encode(after, &blinking, std::nullopt),
            "\x1b[3;1H\x1b(B\x1b[m\x1b[97m\x1b[44mB");
}

TEST(FrameEncoderTest, AFullRedrawClearsInTheClearingColoursAndLeavesTheirBlanks) {
  ScreenBytes screen = Filled(' ', FrameEncoder::kClearAttribute);
  Put(screen, 5, 5, 'Z', 0x1F);
  FrameEncoder encoder(Xterm(), ColourCapability::kSixteenColours, Glyphs(), 80, 25);
  EXPECT_EQ(encoder.Encode(screen, nullptr, std::nullopt),
            "\x1b(B\x1b[m\x1b[39;49m\x1b[37m\x1b[40m\x1b[H\x1b[2J\x1b[5;5H\x1b[97m\x1b[44mZ");
  // Without erasing in colour every cell is written.
  FrameEncoder tmux(Screen(), ColourCapability::kSixteenColours, Glyphs(), 80, 25);
  const std::string all = tmux.Encode(screen, nullptr, std::nullopt);
  EXPECT_EQ(std::count(all.begin(), all.end(), ' '), 80 * 25 - 1);
}

TEST(FrameEncoderTest, TheLastCellOfATerminalThatWrapsAtOnceIsWrittenWithMarginsOff) {
  const ScreenBytes before = Filled(' ', 0x1F);
  ScreenBytes after = before;
  Put(after, 80, 25, 'E', 0x1F);
  TerminalStrings strings = Xterm();
  strings.eatNewlineGlitch = false;
  FrameEncoder encoder = Drawn(before, strings);
  EXPECT_EQ(encoder.Encode(after, &before, std::nullopt), "\x1b[25;80H\x1b[?7lE\x1b[?7h");
  // On a larger terminal the cell is an ordinary one (the cursor is just behind it).
  FrameEncoder larger(strings, ColourCapability::kSixteenColours, Glyphs(), 100, 30);
  larger.Encode(before, nullptr, std::nullopt);
  EXPECT_EQ(larger.Encode(after, &before, std::nullopt), "\bE");
}

TEST(FrameEncoderTest, MonochromeUsesAttributesOnly) {
  const ScreenBytes before = Filled(' ', 0x07);
  FrameEncoder encoder = Drawn(before, Xterm(), ColourCapability::kMonochrome);
  ScreenBytes after = before;
  Put(after, 3, 3, 'M', 0x70);  // light grey background: reverse video
  EXPECT_EQ(encoder.Encode(after, &before, std::nullopt), "\x1b[3;3H\x1b[7mM");
}

TEST(FrameEncoderTest, GlyphsAreWrittenAsTheTerminalWantsThem) {
  const ScreenBytes before = Filled(' ', 0x1F);
  FrameEncoder encoder = Drawn(before);
  ScreenBytes after = before;
  Put(after, 1, 1, 0xC9, 0x1F);  // the top left corner of a double frame
  EXPECT_EQ(encoder.Encode(after, &before, std::nullopt), "\xE2\x95\x94");
}

TEST(FrameEncoderTest, PaddingIsLeftOut) {
  EXPECT_EQ(FillCapability("\x1b[%i%p1%d;%p2%dH$<5>", 2, 3), "\x1b[3;4H");
  EXPECT_EQ(FillCapability(""), "");
}

}  // namespace
}  // namespace horalis
