#include "platform/terminal/frame_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/cp437.h"
#include "support/encoder_check.h"
#include "support/terminal_profiles.h"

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

// The profile of a terminfo entry, for the checks against the model terminal.
const testing::TerminalProfile* ProfileNamed(std::string_view name) {
  for (const testing::TerminalProfile& profile : testing::EncoderProfiles()) {
    if (profile.name == name) return &profile;
  }
  return nullptr;
}

#define REQUIRE_PROFILE(variable, name)                                \
  const testing::TerminalProfile* const variable = ProfileNamed(name); \
  if ((variable) == nullptr) GTEST_SKIP() << "no terminfo entry " << (name)

testing::ShownScreen Shown(const ScreenBytes& bytes, bool cursorVisible = false) {
  testing::ShownScreen screen;
  screen.bytes = bytes;
  screen.cursorVisible = cursorVisible;
  return screen;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return text;
}

TEST(FrameEncoderTest, AttributesAreSwitchedOffByAResetAndTheColoursSetAgain) {
  REQUIRE_PROFILE(xterm, "xterm-256color");
  const ScreenBytes before = Filled(' ', 0x1F);
  ScreenBytes blinking = before;
  Put(blinking, 1, 2, 'A', 0x9C);  // blinking light red on blue
  ScreenBytes after = blinking;
  Put(after, 1, 3, 'B', 0x1F);  // white on blue, not blinking: the blink has to go
  testing::EncoderRun run(*xterm);
  for (const ScreenBytes* screen : {&before, static_cast<const ScreenBytes*>(&blinking),
                                    static_cast<const ScreenBytes*>(&after)}) {
    run.Present(Shown(*screen));
    EXPECT_EQ(Joined(run.Differences(Shown(*screen))), "");
  }
  // Cost guard: the move, the reset, both colours and the character.
  EXPECT_LE(run.LastBytes().size(), 25u);
}

TEST(FrameEncoderTest, AFullRedrawClearsInTheClearingColoursAndLeavesTheirBlanks) {
  REQUIRE_PROFILE(xterm, "xterm-256color");
  REQUIRE_PROFILE(tmux, "tmux-256color");
  ScreenBytes screen = Filled(' ', FrameEncoder::kClearAttribute);
  Put(screen, 5, 5, 'Z', 0x1F);
  // Erasing in colour leaves the blanks to the clearing; without it every cell is written.
  struct Case {
    const testing::TerminalProfile* profile;
    std::size_t mostBytes;
    std::size_t leastBlanks;
  } cases[] = {{xterm, 60, 0}, {tmux, 2300, 80 * 25 - 1}};
  for (const Case& c : cases) {
    testing::EncoderRun run(*c.profile);
    run.Present(Shown(screen));
    EXPECT_EQ(Joined(run.Differences(Shown(screen))), "") << c.profile->name;
    const std::string& bytes = run.LastBytes();
    EXPECT_LE(bytes.size(), c.mostBytes) << c.profile->name;
    EXPECT_GE(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), ' ')), c.leastBlanks)
        << c.profile->name;
  }
}

TEST(FrameEncoderTest, TheLastCellOfATerminalThatWrapsAtOnceIsWrittenWithoutScrolling) {
  REQUIRE_PROFILE(wrapping, "xterm-256color without xenl");
  ScreenBytes before = Filled(' ', 0x1F);
  Put(before, 1, 1, 'T', 0x1F);  // would scroll away
  ScreenBytes after = before;
  Put(after, 80, 25, 'E', 0x1F);
  testing::EncoderRun run(*wrapping);
  run.Present(Shown(before));
  run.Present(Shown(after));
  EXPECT_EQ(Joined(run.Differences(Shown(after))), "");
  // On a larger terminal the cell is an ordinary one (the cursor is just behind it).
  TerminalStrings strings = Xterm();
  strings.eatNewlineGlitch = false;
  FrameEncoder larger(strings, ColourCapability::kSixteenColours, Glyphs(), 100, 30);
  larger.Encode(before, nullptr, std::nullopt);
  EXPECT_EQ(larger.Encode(after, &before, std::nullopt), "\bE");
}

TEST(FrameEncoderTest, MonochromeShowsAttributesOnly) {
  REQUIRE_PROFILE(mono, "xterm-mono");
  const ScreenBytes before = Filled(' ', 0x07);
  ScreenBytes after = before;
  Put(after, 3, 3, 'M', 0x70);  // light grey background: reverse video
  Put(after, 4, 3, 'B', 0x0F);  // bright: bold
  Put(after, 5, 3, 'N', 0x1E);  // colours that do not exist: plain
  testing::EncoderRun run(*mono);
  run.Present(Shown(before));
  run.Present(Shown(after));
  EXPECT_EQ(Joined(run.Differences(Shown(after))), "");
  EXPECT_EQ(run.Model().CellAt(3, 3).rendition.flags, testing::kReverse);
  EXPECT_EQ(run.Model().CellAt(4, 3).rendition.flags, testing::kBold);
}

TEST(FrameEncoderTest, GlyphsAreShownAsTheCharacterSetHasThem) {
  struct Case {
    const char* profile;
    char32_t shown;
  } cases[] = {{"xterm-256color", U'\u2554'}, {"vt220", U'?'}, {"vt100", U'?'}};
  for (const Case& c : cases) {
    REQUIRE_PROFILE(profile, c.profile);
    const ScreenBytes before = Filled(' ', 0x1F);
    ScreenBytes after = before;
    Put(after, 1, 1, 0xC9, 0x1F);  // the top left corner of a double frame
    Put(after, 2, 1, 0x84, 0x1F);  // ä, in ISO 8859-1 too
    testing::EncoderRun run(*profile);
    run.Present(Shown(before));
    run.Present(Shown(after));
    EXPECT_EQ(Joined(run.Differences(Shown(after))), "") << c.profile;
    EXPECT_EQ(run.Model().CellAt(1, 1).glyph, c.shown) << c.profile;
  }
}

TEST(FrameEncoderTest, PaddingIsLeftOut) {
  EXPECT_EQ(FillCapability("\x1b[%i%p1%d;%p2%dH$<5>", 2, 3), "\x1b[3;4H");
  EXPECT_EQ(FillCapability(""), "");
}

}  // namespace
}  // namespace horalis
