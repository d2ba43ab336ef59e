/*
 * Checks cursor movement, windows, colours, scrolling and clearing of the console against a
 * scripted platform. Each test sets a window and a cursor position, writes, then compares the
 * console's window-relative position with the platform's absolute cursor or cells. Order matters
 * within a test, since window, cursor and colours carry over from one call to the next.
 */
#include "screen/console.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scripted/scripted_platform.h"
#include "support/screen_dump.h"

namespace horalis {
namespace {

using testing::ScreenText;

class ConsoleTest : public ::testing::Test {
 protected:
  // Must stay declared before the console, which is constructed with it; members are initialised
  // in declaration order.
  ScriptedPlatform platform{{1995, 3, 5}, {9, 0, 0, 0}};
  Console console{platform};

  std::string Row(int row, int first, int last) const {
    return ScreenText(platform.Screen(), row, first, last);
  }
};

// Each case: a window, a start position inside it, what is written, and where the cursor
// ends (relative and absolute).
TEST_F(ConsoleTest, CursorMovesAsTheMasksRelyOn) {
  // Window edges are absolute and inclusive, positions count from 1 inside the window. In the wrap
  // case columns 10 to 14 give five cells: x and y fill cells 4 and 5, z lands in cell 1 of row 2,
  // and the cursor ends at 2,2.
  struct Case {
    const char* what;
    int left, top, right, bottom;
    int startX, startY;
    std::string text;
    int endX, endY;
  } cases[] = {
      {"plain text advances", 1, 1, 80, 25, 5, 3, "abc", 8, 3},
      {"wrap after the last column", 10, 5, 14, 7, 4, 1, "xyz", 2, 2},
      {"13 goes to the window's first column", 21, 9, 26, 9, 4, 1, "\r", 1, 1},
      {"8 moves one left", 21, 9, 26, 9, 4, 1, "\b", 3, 1},
      {"8 in the first column does nothing", 21, 9, 26, 9, 1, 1, "\b", 1, 1},
      {"10 moves one row down, same column", 1, 1, 80, 25, 7, 3, "\n", 7, 4},
      {"9 is a glyph and advances", 1, 1, 80, 25, 1, 1, "\t", 2, 1},
      {"7 rings and stays", 1, 1, 80, 25, 3, 1, "\a", 3, 1},
      {"filling a one-row field reaches the spare cell", 21, 9, 26, 9, 1, 1, "07:30", 6, 1},
  };
  for (const Case& c : cases) {
    console.Window(c.left, c.top, c.right, c.bottom);
    console.GoTo(c.startX, c.startY);
    // Keys go in one code at a time because the string overload would draw 13, 8, 10 and 7 as
    // glyphs instead of acting on them.
    for (const char key : c.text)
      console.Write(static_cast<std::uint8_t>(key));  // typed keys
    EXPECT_EQ(console.WhereX(), c.endX) << c.what;
    EXPECT_EQ(console.WhereY(), c.endY) << c.what;
    // Relative 2 in a window starting at column 10 is absolute 10 + 2 - 1 = 11.
    EXPECT_EQ(platform.CursorColumn(), c.left + c.endX - 1) << c.what;
    EXPECT_EQ(platform.CursorRow(), c.top + c.endY - 1) << c.what;
  }
}

TEST_F(ConsoleTest, ATextShowsControlCodesAsGlyphs) {
  console.Window(1, 1, 80, 25);
  console.GoTo(5, 3);
  console.Write(std::string("a\a\b\n\rz", 6));  // as a stored text may hold them
  EXPECT_EQ(Row(3, 5, 10), "a•◘◙♪z");
  EXPECT_EQ(console.WhereX(), 11);
  EXPECT_EQ(console.WhereY(), 3);
  EXPECT_EQ(platform.Bells(), 0);
}

TEST_F(ConsoleTest, MovesOutsideTheWindowAreIgnored) {
  console.Window(21, 9, 26, 9);
  console.GoTo(3, 1);
  // The window is six cells wide and one row high, so 7 and row 2 are the first positions past its
  // edges, and 0 the first before them.
  for (auto [x, y] : {std::pair{0, 1}, {7, 1}, {3, 0}, {3, 2}, {-1, -1}}) {
    console.GoTo(x, y);
    EXPECT_EQ(console.WhereX(), 3) << x << "," << y;
    EXPECT_EQ(console.WhereY(), 1) << x << "," << y;
  }
  console.Window(1, 1, 80, 25);
  console.GoTo(80, 25);
  console.GoTo(81, 25);
  EXPECT_EQ(console.WhereX(), 80);
}

TEST_F(ConsoleTest, InvalidWindowIsIgnored) {
  console.Window(10, 5, 20, 6);
  console.Window(0, 1, 80, 25);
  console.Window(1, 1, 81, 25);
  console.Window(30, 1, 20, 25);
  // Position 11,2 is the far corner of the first window: 10 + 11 - 1 = 20 and 5 + 2 - 1 = 6. Had a
  // rejected window taken effect, the absolute position would differ.
  console.GoTo(11, 2);
  EXPECT_EQ(platform.CursorColumn(), 20);
  EXPECT_EQ(platform.CursorRow(), 6);
}

TEST_F(ConsoleTest, WritesUseTheCurrentColours) {
  console.SetTextBackground(1);
  console.SetTextColour(15);
  EXPECT_EQ(console.TextAttribute(), 0x1F);
  console.Write("A");
  EXPECT_EQ(platform.Screen().Attribute(1, 1), 0x1F);
  // 12 + 128 is 0x8C; with background 1 kept as 0x10 the attribute is 0x9C.
  console.SetTextColour(12 + 128);  // the blink bit comes with the colour
  EXPECT_EQ(console.TextAttribute(), 0x9C);
  // 15 is cut to 7, giving 0x70, while blink and colour stay: 0x80 + 0x70 + 0x0C = 0xFC.
  console.SetTextBackground(7 + 8);  // only three background bits
  EXPECT_EQ(console.TextAttribute(), 0xFC);
}

TEST_F(ConsoleTest, WritingBelowTheLastRowScrollsOnlyTheWindow) {
  console.Window(1, 1, 80, 25);
  console.GoTo(1, 1);
  console.Write("outside");
  console.Window(10, 5, 14, 6);
  // Five characters fill the five-cell row, so the cursor already stands at the start of the
  // second row.
  console.Write("11111");
  console.Write("22222");  // fills the last row: the window scrolls up once
  EXPECT_EQ(Row(5, 10, 14), "22222");
  EXPECT_EQ(Row(6, 10, 14), "     ");
  EXPECT_EQ(console.WhereX(), 1);
  EXPECT_EQ(console.WhereY(), 2);
  EXPECT_EQ(Row(1, 1, 7), "outside");
  console.Write(std::uint8_t{10});  // a line feed on the last row scrolls too
  EXPECT_EQ(Row(5, 10, 14), "     ");
}

TEST_F(ConsoleTest, WritingTheLastCellOfTheScreenScrollsIt) {
  console.Window(1, 1, 80, 25);
  console.GoTo(1, 2);
  console.Write("second row");
  console.GoTo(80, 25);
  // The write itself scrolls: the x moves from row 25 to 24 and the second row to the first.
  console.Write("x");
  EXPECT_EQ(Row(1, 1, 10), "second row");
  EXPECT_EQ(Row(24, 80, 80), "x");
  EXPECT_EQ(console.WhereY(), 25);
}

TEST_F(ConsoleTest, ClearingFillsTheWindowOnly) {
  console.Window(1, 1, 80, 25);
  // 160 characters fill rows 1 and 2, so cells beside the cleared window can show that they were
  // spared.
  console.Write(std::string(160, '#'));
  console.SetTextBackground(1);
  console.SetTextColour(15);
  console.Window(3, 1, 5, 2);
  console.ClearWindow();
  EXPECT_EQ(Row(1, 1, 7), "##   ##");
  EXPECT_EQ(Row(2, 1, 7), "##   ##");
  EXPECT_EQ(platform.Screen().Attribute(3, 2), 0x1F);
  EXPECT_EQ(console.WhereX(), 1);
  console.GoTo(2, 1);
  console.Window(1, 1, 80, 25);
  console.GoTo(1, 1);
  console.Write("abcdef");
  // Clearing starts at the cursor's own cell: from column 3 on, c to f vanish, and the cursor
  // stays.
  console.GoTo(3, 1);
  console.ClearToEndOfLine();
  EXPECT_EQ(Row(1, 1, 6), "ab    ");
  EXPECT_EQ(console.WhereX(), 3);
}

}  // namespace
}  // namespace horalis
