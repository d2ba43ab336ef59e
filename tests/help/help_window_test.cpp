/*
 * Drives the help window with scripted keys and checks its scrolling, layout and closing. A test
 * of the window builds a Scenario, opens the window from the mask with F3 and presses its keys;
 * these take effect in Run, so the screen is read after it or in a Then step. TextArea takes the
 * text cells from the screen and Page builds the same rows from HelpText for a given first line,
 * so a scroll position is checked by comparing the two.
 */
#include "help/help_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp437.h"
#include "help/help_text.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

const CalendarDate kDate{1995, 3, 5};

// The text area as it stands: rows 4-21, columns 15-65, in code page 437.
std::vector<std::string> TextArea(Scenario& s) {
  std::vector<std::string> rows;
  // The screen's text is UTF-8, where an arrow or an umlaut takes several bytes. In code page 437
  // a cell is one byte, so a row compares with HelpText as stored.
  for (int row = 4; row <= 21; ++row)
    rows.push_back(Utf8ToCp437(s.Text(row, 15, 65)));
  return rows;
}

// What the text area shows with `top` as its first line.
std::vector<std::string> Page(int top) {
  std::vector<std::string> rows;
  for (int line = top; line < top + 17; ++line) {
    std::string text = HelpText()[static_cast<std::size_t>(line)];
    text.resize(51, ' ');
    rows.push_back(text);
  }
  rows.push_back(std::string(51, ' '));  // row 21 stays empty
  return rows;
}

struct Shown {
  std::vector<std::string> area;
  std::string indicator;
};

Shown AfterKeys(const std::vector<Key>& keys, const std::string& typed = "") {
  Scenario s{kDate};
  s.StartInMask().Press(Key::kF3);
  for (const Key key : keys)
    s.Press(key);
  s.Type(typed);
  s.Run();
  return {TextArea(s), s.Text(3, 66, 68)};
}

TEST(HelpWindow, Scrolling) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    // A page key moves by the 17 lines shown: 1, 18, 35 and, after eight pages, 1 + 8 * 17 = 137.
    // The ninth would give 154, but the window stops at 151.
    int top;
    // Columns 66-68 of the upper border: ↓ while the text goes on below, ↑ while there is text
    // above, so the first page lacks ↑ and the end lacks ↓.
    std::string indicator;
  } cases[] = {
      {"first page", {}, 1, "↓══"},
      {"up on the first page", {Key::kUp}, 1, "↓══"},
      {"PgUp on the first page", {Key::kPgUp}, 1, "↓══"},
      {"one line down", {Key::kDown}, 2, "↓═↑"},
      {"down and up again", {Key::kDown, Key::kUp}, 1, "↓══"},
      {"one page down", {Key::kPgDn}, 18, "↓═↑"},
      {"two pages down", {Key::kPgDn, Key::kPgDn}, 35, "↓═↑"},
      {"page down and line up", {Key::kPgDn, Key::kUp}, 17, "↓═↑"},
      {"eight pages down", std::vector<Key>(8, Key::kPgDn), 137, "↓═↑"},
      {"nine pages down reach the end", std::vector<Key>(9, Key::kPgDn), 151, "══↑"},
      {"a tenth page changes nothing", std::vector<Key>(10, Key::kPgDn), 151, "══↑"},
      {"down at the end changes nothing",
       {Key::kPgDn, Key::kPgDn, Key::kPgDn, Key::kPgDn, Key::kPgDn, Key::kPgDn, Key::kPgDn,
        Key::kPgDn, Key::kPgDn, Key::kDown},
       151,
       "══↑"},
      {"back from the end",
       {Key::kPgDn, Key::kPgDn, Key::kPgDn, Key::kPgDn, Key::kPgDn, Key::kPgDn, Key::kPgDn,
        Key::kPgDn, Key::kPgDn, Key::kUp},
       150,
       "↓═↑"},
      {"other extended keys do nothing", {Key::kF1, Key::kHome, Key::kRight}, 1, "↓══"},
  };
  for (const Case& c : cases) {
    const Shown shown = AfterKeys(c.keys);
    EXPECT_EQ(shown.area, Page(c.top)) << c.what;
    EXPECT_EQ(shown.indicator, c.indicator) << c.what;
  }
}

TEST(HelpWindow, LettersAreIgnored) {
  // P, H, Q and I have the codes of the scan codes of Down, Up, PgUp and PgDn.
  const Shown shown = AfterKeys({Key::kPgDn}, "PHQIphqi x");
  EXPECT_EQ(shown.area, Page(18));
  EXPECT_EQ(shown.indicator, "↓═↑");
}

TEST(HelpWindow, WindowLayout) {
  Scenario s{kDate};
  s.StartInMask().Press(Key::kF3);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.Text(24, 1, 53), " Abbruch mit <ESC>     Ab <↓><PgDn>     Auf <↑><PgUp>");
  EXPECT_EQ(s.Text(24, 54, 80), std::string(27, ' '));
  // Attribute takes the column first and then the row, the other way round from Text.
  EXPECT_EQ(s.Attribute(3, 24), 0x1F);  // the key bar's highlight is gone
  EXPECT_EQ(s.Text(3, 10, 12), "╔══");
  EXPECT_EQ(s.Text(3, 65, 70), "═↓═══╗");
  EXPECT_EQ(s.Text(22, 10, 11), "╚═");
  EXPECT_EQ(s.Text(22, 70, 70), "╝");
  EXPECT_EQ(s.Text(12, 10, 10), "║");
  EXPECT_EQ(s.Attribute(10, 3), 0x31);  // blue on cyan
  EXPECT_EQ(s.Attribute(11, 4), 0x31);  // the cleared inside
  EXPECT_EQ(s.Attribute(69, 21), 0x31);
  EXPECT_EQ(s.Attribute(71, 12), 0x1F);  // the mask beside the window
  // Columns 15 to 56 are 42 cells, 37 for the words and five for the password. A default password
  // of another length needs another last column here.
  EXPECT_EQ(s.Text(18, 15, 56),
            "Daten gegeben.    STANDARDPASSWORT = " + std::string(kDefaultPassword));
  EXPECT_EQ(s.Text(7, 15, 58), "Dieses Programm dient der Stunden-Erfassung,");
  EXPECT_FALSE(s.CursorShown());
}

TEST(HelpWindow, TheFootNamesEachKeyWithTheWayItMoves) {
  // "Ab" moves on through the text (the first line shown goes down the text), "Auf" back.
  // Each key is pressed on the second page, from line 18.
  struct Case {
    Key key;
    const char* label;
    int top;  // the first line shown afterwards
  } cases[] = {{Key::kDown, "<↓>", 19},
               {Key::kPgDn, "<PgDn>", 35},
               {Key::kUp, "<↑>", 17},
               {Key::kPgUp, "<PgUp>", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario s{kDate};
    s.StartInMask().Press(Key::kF3).Press(Key::kPgDn).Press(c.key);
    s.Run();
    ASSERT_EQ(TextArea(s), Page(c.top));
    const std::string foot = s.Text(24, 1, 80);
    // The blank and the < keep the search from stopping at "Abbruch", which stands further left.
    const std::size_t down = foot.find("Ab <");
    const std::size_t up = foot.find("Auf <");
    const std::size_t label = foot.find(c.label);
    ASSERT_LT(down, up);
    ASSERT_NE(label, std::string::npos);
    // A label to the right of "Auf" belongs to it, otherwise to "Ab". The way the key really moves
    // comes from the line reached: <PgDn> leads from 18 to 35, so it must stand with "Ab".
    EXPECT_EQ(label > up ? "Auf" : "Ab", std::string(c.top > 18 ? "Ab" : "Auf"));
  }
}

TEST(HelpWindow, TextLines) {
  const auto& text = HelpText();
  EXPECT_EQ(text[10], "F6 \"PARAMETER\" eingegeben werden.");
  EXPECT_EQ(text[21], "\x1A     : Bewegt den Cursor um 1 nach rechts");
  EXPECT_EQ(text[24], "\x19     : Bewegt den Cursor um 1 Spalte nach unten");
  EXPECT_EQ(text[63], std::string(29, '\xC4'));
  // The literal is split because b and e are hexadecimal digits and would otherwise be read into
  // the escape.
  EXPECT_EQ(text[90],
            "\x81"
            "benommen.");
  for (int line = 1; line <= kHelpTextLines; ++line) {
    EXPECT_LE(text[static_cast<std::size_t>(line)].size(), 50u) << line;
  }
  for (int line = 91; line <= kHelpTextLines; ++line) {
    EXPECT_TRUE(text[static_cast<std::size_t>(line)].empty()) << line;
  }
}

TEST(HelpWindow, EscPutsTheMaskBackExactly) {
  Scenario s{kDate};
  std::string before;
  s.StartInMask().Type("04").Press(Key::kDown).Press(Key::kDown).Type("08");
  s.Then([&] { before = s.Dump(); });
  s.Press(Key::kF3).Press(Key::kPgDn).Press(Key::kDown).Press(Key::kEsc).Idle(1);
  s.Run();
  // The field is opened afresh, so the cursor stands on its first cell again.
  EXPECT_EQ(s.Dump(), before.replace(before.find("cursor 24,10"), 12, "cursor 21,10"));
  EXPECT_EQ(s.ActiveField(), 5);
  EXPECT_EQ(s.Text(10, 21, 25), "08:12");
}

TEST(HelpWindow, EveryOpeningStartsAtTheFirstLine) {
  Scenario s{kDate};
  s.StartInMask().Press(Key::kF3).Press(Key::kPgDn).Press(Key::kEsc).Press(Key::kF3);
  s.Run();
  EXPECT_EQ(TextArea(s), Page(1));
}

}  // namespace
}  // namespace horalis::testing
