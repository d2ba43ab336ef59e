// The frame encoder against a model terminal: whatever two screens follow each other, a
// terminal of each profile that takes the encoder's bytes shows the second screen as
// meant, every cell and the cursor. The profiles come from the system's terminfo entries.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/random.h"
#include "support/encoder_check.h"
#include "support/screen_recipe.h"
#include "support/terminal_profiles.h"

namespace horalis::testing {
namespace {

// Indents each difference under the heading of the failure message; an empty list gives an empty
// text.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += "  " + line + "\n";
  return text;
}

// Skips (or, in CI, fails) a test when the system lacks a terminal's terminfo entry.
#define REQUIRE_ALL_PROFILES()                                                           \
  do {                                                                                   \
    if (EncoderProfiles().size() != ProfileNames().size()) {                             \
      const char* ci = std::getenv("CI");                                                \
      if (ci != nullptr && std::string_view(ci) == "true")                               \
        FAIL() << "terminfo entries missing: install ncurses-base and ncurses-term";     \
      GTEST_SKIP() << "terminfo entries missing: install ncurses-base and ncurses-term"; \
    }                                                                                    \
  } while (false)

// A screen's bytes alternate between character and attribute, hence the steps of two. The cursor
// fields keep their defaults until a case sets them.
ShownScreen Filled(std::uint8_t character, std::uint8_t attribute) {
  ShownScreen screen;
  for (std::size_t i = 0; i < screen.bytes.size(); i += 2) {
    screen.bytes[i] = character;
    screen.bytes[i + 1] = attribute;
  }
  return screen;
}

// Column and row count from 1, so the bottom right cell is 80, 25. The attribute is the byte after
// the character.
void Put(ShownScreen& screen, int column, int row, std::uint8_t character, std::uint8_t attribute) {
  screen.bytes[TextScreen::Offset(column, row)] = character;
  screen.bytes[TextScreen::Offset(column, row) + 1] = attribute;
}

TEST(FrameEncoderModelTest, TheProfilesAreReadFromTerminfo) {
  REQUIRE_ALL_PROFILES();
  // What tells the profiles apart, as the entries give it: a check on a profile that read
  // as another would prove nothing.
  struct Expected {
    const char* name;
    ColourCapability colours;
    bool repeat;
    bool backColourErase;
  } expected[] = {
      {"xterm-256color", ColourCapability::kSixteenColours, true, true},
      {"screen", ColourCapability::kEightColours, false, false},
      {"tmux-256color", ColourCapability::kSixteenColours, false, false},
      {"linux", ColourCapability::kEightColours, false, true},
      {"vt100", ColourCapability::kMonochrome, false, false},
      {"vt220", ColourCapability::kMonochrome, false, false},
      {"xterm-mono", ColourCapability::kMonochrome, false, false},
      {"xterm-256color without xenl", ColourCapability::kSixteenColours, true, true},
  };
  // Has to stop the test on a mismatch, as the loop below indexes both lists with the same number.
  // The table therefore also has to keep the order of ProfileNames.
  ASSERT_EQ(EncoderProfiles().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const TerminalProfile& profile = EncoderProfiles()[i];
    EXPECT_EQ(profile.name, expected[i].name);
    EXPECT_EQ(profile.colours, expected[i].colours) << profile.name;
    // Only whether the entry can repeat matters here, not the text of its string.
    EXPECT_EQ(!profile.strings.repeatChar.empty(), expected[i].repeat) << profile.name;
    EXPECT_EQ(profile.strings.backColourErase, expected[i].backColourErase) << profile.name;
    EXPECT_FALSE(profile.strings.cursorAddress.empty()) << profile.name;
  }
}

TEST(FrameEncoderModelTest, RandomScreensShowAsMeantOnEveryProfile) {
  REQUIRE_ALL_PROFILES();
  constexpr int kSeeds = 80;
  constexpr int kRecipeBytes = 700;
  for (const TerminalProfile& profile : EncoderProfiles()) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
      // A new generator for each seed keeps the cases independent: every profile gets the same 80
      // recipes, and a seed named in a failure can be tried again without running those before it.
      Random random(static_cast<std::uint64_t>(seed));
      std::vector<std::uint8_t> recipe(kRecipeBytes);
      for (std::uint8_t& byte : recipe)
        byte = static_cast<std::uint8_t>(random.Below(256));
      const std::vector<std::string> differences =
          DifferencesOfFrames(profile, ScreensOfRecipe(recipe));
      // Gives up at the first failing seed, since one list of differences can already be long.
      ASSERT_TRUE(differences.empty()) << profile.name << ", seed " << seed << ":\n"
                                       << Joined(differences);
    }
  }
}

TEST(FrameEncoderModelTest, ScreensAtTheEdgesShowAsMeantOnEveryProfile) {
  REQUIRE_ALL_PROFILES();
  struct Case {
    const char* what;
    // Shown one after another; the first has no predecessor, so a case with a single screen tests
    // a full frame alone.
    std::vector<ShownScreen> screens;
  };
  std::vector<Case> cases;
  {
    // Every byte's glyph, in every attribute, row after row.
    ShownScreen all = Filled(' ', 0x07);
    // The 1792 cells fill 22 rows and 32 columns of row 23. The character starts over every 256
    // cells and the attribute moves on every 7, reaching FFh at the end, so each glyph and each
    // attribute occurs but not each combination of them.
    for (int i = 0; i < 256 * 7; ++i)
      Put(all, i % 80 + 1, i / 80 + 1, static_cast<std::uint8_t>(i),
          static_cast<std::uint8_t>(i / 7));
    cases.push_back({"every glyph and attribute", {Filled(' ', 0x1F), all}});
    cases.push_back({"every glyph and attribute in a full frame", {all}});
  }
  {
    ShownScreen corner = Filled(' ', 0x1F);
    // A terminal that wraps at once scrolls when this cell is written in the ordinary way, which
    // would shift every row. The changed cell above it would show such a shift too.
    Put(corner, 80, 25, 'E', 0x4E);
    Put(corner, 80, 24, 0xC4, 0x9F);
    corner.cursorVisible = false;
    cases.push_back({"the last cell of the last row", {Filled(' ', 0x1F), corner}});
    cases.push_back({"the last cell of the last row in a full frame", {corner}});
  }
  {
    ShownScreen rows = Filled(0xB1, 0x17);
    for (int column = 1; column <= 80; ++column)
      Put(rows, column, 25, '=', 0x70);
    ShownScreen blanks = rows;
    // Leaves two pattern cells at either end of row 12, so a run of blanks that is one cell too
    // long shows up. Where erasing fills with the default background, an erase cannot produce this
    // red.
    for (int column = 3; column <= 78; ++column)
      Put(blanks, column, 12, ' ', 0x40);
    for (int column = 1; column <= 80; ++column)
      Put(blanks, column, 25, ' ', 0x30);
    // Puts the cursor on the cell where writing may leave a wrap pending or move on to the next
    // line.
    blanks.cursorColumn = 80;
    blanks.cursorRow = 25;
    cases.push_back({"blanks in colour over a pattern", {rows, blanks, rows}});
  }
  {
    // Every glyph stays a blank and only the attribute changes, so an encoder that compared
    // characters alone would write nothing.
    ShownScreen light = Filled(' ', 0x70);
    ShownScreen dark = Filled(' ', 0x07);
    dark.cursorColumn = 40;
    dark.cursorRow = 13;
    cases.push_back({"a screen of blanks in another colour", {light, dark, light}});
  }
  {
    ShownScreen blink = Filled('x', 0x1F);
    for (int column = 10; column <= 70; ++column)
      Put(blink, column, 5, '*', 0x8C);
    // Differs from `blink` in bit 80h alone. Going back to steady is the harder way, because the
    // blinking has to be removed without losing the colours.
    ShownScreen steady = blink;
    for (int column = 10; column <= 70; ++column)
      Put(steady, column, 5, '*', 0x0C);
    cases.push_back({"blinking switched off and on again", {blink, steady, blink}});
  }
  for (const TerminalProfile& profile : EncoderProfiles()) {
    for (const Case& c : cases) {
      const std::vector<std::string> differences = DifferencesOfFrames(profile, c.screens);
      // Carries on after a failure, unlike the random test, so one run lists every profile and
      // case that goes wrong.
      EXPECT_TRUE(differences.empty()) << profile.name << ", " << c.what << ":\n"
                                       << Joined(differences);
    }
  }
}

}  // namespace
}  // namespace horalis::testing
