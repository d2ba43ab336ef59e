/*
 * Checks the arithmetic of a list that shows a window of rows over a longer run of lines. Two
 * numbers counted from 0 are followed throughout: the selected line and the line on the top row.
 * The line count has to be set before keys mean anything, and every later move, selection or
 * change of the count must keep both numbers within it. No screen is needed, as keys go straight
 * to Move.
 */
#include "widgets/scrolled_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace horalis::testing {
namespace {

constexpr KeyPress kUp = KeyPress::Extended(scan::kUp);
constexpr KeyPress kDown = KeyPress::Extended(scan::kDown);
constexpr KeyPress kPgUp = KeyPress::Extended(scan::kPgUp);
constexpr KeyPress kPgDn = KeyPress::Extended(scan::kPgDn);
constexpr KeyPress kHome = KeyPress::Extended(scan::kHome);
constexpr KeyPress kEnd = KeyPress::Extended(scan::kEnd);

TEST(ScrolledList, TheKeysMoveTheBarOrTheLines) {
  struct Case {
    const char* what;
    ListBar bar;
    int count;
    std::vector<KeyPress> keys;
    int selected;
    int top;
  } cases[] = {
      // 15 lines on 11 rows, with a bar that stops at the ends.
      {"Down", ListBar::kStop, 15, {kDown, kDown}, 2, 0},
      {"Up at the top stays", ListBar::kStop, 15, {kUp}, 0, 0},
      {"Down past the bottom row scrolls", ListBar::kStop, 15, std::vector(11, kDown), 11, 1},
      {"Down past the last stays", ListBar::kStop, 15, std::vector(20, kDown), 14, 4},
      {"PgDn: a page on", ListBar::kStop, 15, {kPgDn}, 11, 1},
      {"PgDn twice stops at the last", ListBar::kStop, 15, {kPgDn, kPgDn}, 14, 4},
      {"End: the last line on the bottom row", ListBar::kStop, 15, {kEnd}, 14, 4},
      {"PgUp from the end: the top row stays", ListBar::kStop, 15, {kEnd, kPgUp}, 3, 3},
      {"Up above the top row scrolls back", ListBar::kStop, 15, {kEnd, kPgUp, kUp}, 2, 2},
      {"Home", ListBar::kStop, 15, {kEnd, kHome}, 0, 0},
      {"a short list: End", ListBar::kStop, 3, {kEnd}, 2, 0},
      {"an empty list", ListBar::kStop, 0, {kDown, kEnd, kPgDn}, 0, 0},
      // 5 lines on 11 rows, with a bar that goes round.
      {"wrap: Up from the first to the last", ListBar::kWrap, 5, {kUp}, 4, 0},
      {"wrap: Down from the last to the first", ListBar::kWrap, 5, {kUp, kDown}, 0, 0},
      {"wrap: Down and Up", ListBar::kWrap, 5, {kDown, kDown, kDown, kUp}, 2, 0},
      {"wrap: the page keys stop at the ends", ListBar::kWrap, 5, {kPgDn, kPgDn}, 4, 0},
      {"wrap: End and PgUp", ListBar::kWrap, 5, {kEnd, kPgUp}, 0, 0},
      {"wrap: an empty list", ListBar::kWrap, 0, {kUp, kDown}, 0, 0},
      // 16 lines on 11 rows without a bar: the keys move the first row.
      {"no bar: Down", ListBar::kNone, 16, {kDown}, 0, 1},
      {"no bar: no further than the last page", ListBar::kNone, 16, std::vector(9, kDown), 0, 5},
      {"no bar: Up above the beginning", ListBar::kNone, 16, {kDown, kUp, kUp}, 0, 0},
      {"no bar: PgDn", ListBar::kNone, 30, {kPgDn}, 0, 11},
      {"no bar: End and PgUp", ListBar::kNone, 30, {kEnd, kPgUp}, 0, 8},
      {"no bar: Home", ListBar::kNone, 30, {kEnd, kHome}, 0, 0},
      {"no bar: all lines on the rows", ListBar::kNone, 5, {kEnd, kDown}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScrolledList list(11, c.bar);
    list.SetCount(c.count);
    // Move answers true for a key that belongs to the list even if nothing can move, as on an
    // empty list or at either end.
    for (const KeyPress& key : c.keys)
      EXPECT_TRUE(list.Move(key));
    EXPECT_EQ(list.Selected(), c.selected);
    EXPECT_EQ(list.Top(), c.top);
  }
}

// False tells the caller that the key is still free for other uses, and the list must be unchanged
// by it.
TEST(ScrolledList, OtherKeysAreLeftToTheScreen) {
  ScrolledList list(11);
  list.SetCount(15);
  for (const KeyPress key : {KeyPress::Extended(scan::kF2), KeyPress::Extended(scan::kLeft),
                             KeyPress::Character('8'), KeyPress::Character(kEsc)})
    EXPECT_FALSE(list.Move(key)) << static_cast<int>(key.Code());
  EXPECT_EQ(list.Selected(), 0);
  EXPECT_EQ(list.Top(), 0);
}

TEST(ScrolledList, ALineSelectedIsScrolledIntoView) {
  ScrolledList list(11);
  list.SetCount(30);
  list.Select(20);
  EXPECT_EQ(list.Top(), 10);  // on the bottom row
  list.Select(15);
  EXPECT_EQ(list.Top(), 10);  // already shown: nothing scrolls
  list.Select(4);
  EXPECT_EQ(list.Top(), 4);  // on the top row
  list.Select(99);
  EXPECT_EQ(list.Selected(), 29);
  list.Reset();
  EXPECT_EQ(list.Selected(), 0);
  EXPECT_EQ(list.Top(), 0);
}

// The bar goes from 14 to 12, the new last line, and the top from 4 to 13 - 11 = 2; left at 4, it
// would show only nine lines on eleven rows.
TEST(ScrolledList, AShorterListKeepsTheBarOnALineAndTheRowsFilled) {
  ScrolledList list(11);
  list.SetCount(15);
  list.Move(kEnd);
  list.SetCount(13);  // two lines deleted at the end
  EXPECT_EQ(list.Selected(), 12);
  EXPECT_EQ(list.Top(), 2);
  EXPECT_EQ(list.ShownRows(), 11);
  list.SetCount(0);
  EXPECT_EQ(list.Selected(), 0);
  EXPECT_EQ(list.Top(), 0);
  EXPECT_EQ(list.ShownRows(), 0);
}

TEST(ScrolledList, OnlyTheBarMarksALine) {
  ScrolledList withBar(11);
  ScrolledList withoutBar(11, ListBar::kNone);
  withBar.SetCount(3);
  withoutBar.SetCount(3);
  EXPECT_TRUE(withBar.IsSelected(0));
  EXPECT_FALSE(withBar.IsSelected(1));
  // Selected is 0 without a bar too, so drawing has to ask IsSelected to tell whether a line is
  // marked.
  EXPECT_FALSE(withoutBar.IsSelected(0));
  EXPECT_EQ(withoutBar.ShownRows(), 3);
}

}  // namespace
}  // namespace horalis::testing
