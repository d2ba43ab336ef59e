#include "widgets/fixed_cell_prompt.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "screen/attributes.h"
#include "widget_screen.h"

namespace horalis::testing {
namespace {

constexpr int kFirstCell = 55;
constexpr int kRow = 6;

TEST(EditFixedCells, HowItEndsAndWhatStandsInTheCells) {
  struct Case {
    const char* what;
    std::function<void(Scenario&)> keys;
    PromptEnd end;
    KeyPress key;
    std::string cells;  // the five cells afterwards
  } cases[] = {
      {"Enter at once keeps the proposal", [](Scenario& s) { s.Type("\r"); }, PromptEnd::kConfirmed,
       kEnterKey, "80736"},
      {"typed characters overwrite, small letters as capitals", [](Scenario& s) { s.Type("ab\r"); },
       PromptEnd::kConfirmed, kEnterKey, "AB736"},
      {"Esc cancels, what was typed stays", [](Scenario& s) { s.Type("12").Press(Key::kEsc); },
       PromptEnd::kCancelled, kEscKey, "12736"},
      {"Right and Left move over the cells",
       [](Scenario& s) {
         s.Press(Key::kRight)
             .Press(Key::kRight)
             .Type("x")
             .Press(Key::kLeft)
             .Press(Key::kLeft)
             .Type("y\r");
       },
       PromptEnd::kConfirmed, kEnterKey, "8YX36"},
      {"the cursor never goes before the first cell",
       [](Scenario& s) { s.Press(Key::kLeft).Type("1\r"); }, PromptEnd::kConfirmed, kEnterKey,
       "10736"},
      {"typing past the last cell overwrites it again", [](Scenario& s) { s.Type("1234567\r"); },
       PromptEnd::kConfirmed, kEnterKey, "12347"},
      {"other extended keys are not typed",
       [](Scenario& s) { s.Press(Key::kF2).Press(Key::kUp).Type("1\r"); }, PromptEnd::kConfirmed,
       kEnterKey, "10736"},
      {"glyphs with the bytes of Esc and Enter are typed", [](Scenario& s) { s.Type("←♪\r"); },
       PromptEnd::kConfirmed, kEnterKey, "←♪736"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetScreen w;
    w.OpenField(kFirstCell, kRow, "80736");
    w.Screen().console.Window(1, 1, kScreenColumns, kScreenRows);  // as its callers have it
    c.keys(w.s);
    const PromptResult result = EditFixedCells(w.Screen(), kFirstCell, kRow, 5);
    EXPECT_EQ(result.end, c.end);
    EXPECT_EQ(result.key, c.key);
    EXPECT_EQ(w.Text(kRow, kFirstCell, kFirstCell + 4), c.cells);
    EXPECT_TRUE(w.s.Platform().ScriptUsedUp());
  }
}

TEST(EditFixedCells, ASeparatorIsPassedOver) {
  // The direct overtime's cells, HHH:D, with the colon in the fourth cell.
  struct Case {
    const char* what;
    std::function<void(Scenario&)> keys;
    std::string cells;
    int cursorCell;  // where the cursor stood when Enter came, 1 = the first cell
  } cases[] = {
      {"four digits go round the colon", [](Scenario& s) { s.Type("0025"); }, "002:5", 5},
      {"the colon typed where it stands is that colon", [](Scenario& s) { s.Type("012:5"); },
       "012:5", 5},
      {"Right steps over the colon",
       [](Scenario& s) { s.Press(Key::kRight).Press(Key::kRight).Press(Key::kRight).Type("7"); },
       "000:7", 5},
      {"Left steps back over it", [](Scenario& s) { s.Type("0001").Press(Key::kLeft).Type("9"); },
       "009:1", 5},
      {"a colon in another cell is written", [](Scenario& s) { s.Type("1:"); }, "1:0:0", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetScreen w;
    w.OpenField(kFirstCell, kRow, "000:0");
    w.Screen().console.Window(1, 1, kScreenColumns, kScreenRows);
    c.keys(w.s);
    int cursorCell = 0;
    w.s.Then([&] { cursorCell = w.s.CursorColumn() - kFirstCell + 1; }).Type("\r");
    const PromptResult result = EditFixedCells(w.Screen(), kFirstCell, kRow, 5, {4, ':'});
    EXPECT_EQ(result.end, PromptEnd::kConfirmed);
    EXPECT_EQ(w.Text(kRow, kFirstCell, kFirstCell + 4), c.cells);
    EXPECT_EQ(cursorCell, c.cursorCell);
  }
}

TEST(EditFixedCells, BothDotsOfADateArePassedOver) {
  // A date's ten cells, TT.MM.JJJJ, as the account's pages take it.
  struct Case {
    const char* what;
    std::function<void(Scenario&)> keys;
    std::string cells;
    int cursorCell;
  } cases[] = {
      {"eight digits go round both dots", [](Scenario& s) { s.Type("01072025"); }, "01.07.2025",
       10},
      {"the dots typed where they stand", [](Scenario& s) { s.Type("01.07.2025"); }, "01.07.2025",
       10},
      {"one dot typed, the other passed over", [](Scenario& s) { s.Type("0107.2025"); },
       "01.07.2025", 10},
      {"Left steps back over the second dot",
       [](Scenario& s) { s.Type("01072").Press(Key::kLeft).Press(Key::kLeft).Type("9"); },
       "01.09.2995", 7},
      {"a dot anywhere else is written", [](Scenario& s) { s.Type("1."); }, "1..03.1995", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetScreen w;
    w.OpenField(kFirstCell, kRow, "05.03.1995");
    w.Screen().console.Window(1, 1, kScreenColumns, kScreenRows);
    c.keys(w.s);
    int cursorCell = 0;
    w.s.Then([&] { cursorCell = w.s.CursorColumn() - kFirstCell + 1; }).Type("\r");
    const PromptResult result = EditFixedCells(w.Screen(), kFirstCell, kRow, 10, kDateSeparators);
    EXPECT_EQ(result.end, PromptEnd::kConfirmed);
    EXPECT_EQ(w.Text(kRow, kFirstCell, kFirstCell + 9), c.cells);
    EXPECT_EQ(cursorCell, c.cursorCell);
  }
}

TEST(EditFixedCells, TheCellsAreHighlightedWhileAKeyIsAwaited) {
  WidgetScreen w;
  w.OpenField(kFirstCell, kRow, "80736");
  w.Screen().console.Window(1, 1, kScreenColumns, kScreenRows);
  w.s.Type("1").Then([&w] {
    for (int column = kFirstCell; column < kFirstCell + 5; ++column)
      EXPECT_EQ(w.s.Attribute(column, kRow), kAttrHighlight) << column;
    EXPECT_EQ(w.s.Attribute(kFirstCell - 1, kRow), kAttrNormal);
    EXPECT_EQ(w.s.Attribute(kFirstCell + 5, kRow), kAttrNormal);
    EXPECT_EQ(w.s.CursorColumn(), kFirstCell + 1);
  });
  w.s.Type("\r");
  EditFixedCells(w.Screen(), kFirstCell, kRow, 5);
}

}  // namespace
}  // namespace horalis::testing
