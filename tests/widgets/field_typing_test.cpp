#include "widgets/field_typing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/cp437.h"
#include "screen/attributes.h"
#include "support/screen_dump.h"
#include "widget_screen.h"

namespace horalis::testing {
namespace {

constexpr int kColumn = 21;
constexpr int kRow = 9;

FieldTyping TimeField() {
  return {.width = 5, .separatorCell = 3, .backspaceErases = false, .tab = TabKey::kIgnored};
}

FieldTyping RemarkField() {
  return {.width = 52, .backspaceErases = true, .tab = TabKey::kJumps};
}

FieldTyping ParameterTextField() {
  return {.width = 50, .backspaceErases = true, .tab = TabKey::kTyped};
}

// What one run of the typing loop came to.
struct Typed {
  KeyPress left;      // the key left for the mask
  std::string cells;  // the field's cells afterwards, as many as it held before
  int cursorCell;     // where the cursor ends, 1 = the first cell
  bool everyKeyRead;
};

// Opens the field holding `cells` at (21, 9) and runs the loop over `keys`.
Typed TypeInto(const FieldTyping& typing, const std::string& cells,
               const std::function<void(Scenario&)>& keys) {
  WidgetScreen w;
  w.OpenField(kColumn, kRow, cells);
  keys(w.s);
  Typed typed;
  typed.left = TypeIntoField(w.Screen(), kColumn, kRow, typing);
  typed.cells = w.Text(kRow, kColumn, kColumn + static_cast<int>(Utf8ToCp437(cells).size()) - 1);
  typed.cursorCell = w.s.CursorColumn() - kColumn + 1;
  typed.everyKeyRead = w.s.Platform().ScriptUsedUp();
  return typed;
}

TEST(TypeIntoField, WhatTheKeysLeaveInTheFieldAndForTheMask) {
  struct Case {
    const char* what;
    FieldTyping typing;
    std::string cells;                    // what the field holds before
    std::function<void(Scenario&)> keys;  // typed into it
    std::string after;                    // its cells afterwards, as many as `cells`
    KeyPress left;                        // the key left for the mask
    int cursorCell;                       // where the cursor ends, 1 = the first cell
  } cases[] = {
      {"a time: the colon is passed over, the full field acts as Enter", TimeField(), "07:00",
       [](Scenario& s) { s.Type("0730"); }, "07:30", kEnterKey, 6},
      {"Enter leaves the rest as it was", TimeField(), "07:00", [](Scenario& s) { s.Type("1\r"); },
       "17:00", kEnterKey, 1},
      {"Esc is taken as Enter", TimeField(), "07:00",
       [](Scenario& s) { s.Type("1").Press(Key::kEsc); }, "17:00", kEnterKey, 1},
      {"small letters are taken as capitals", TimeField(), "07:00",
       [](Scenario& s) { s.Type("ab\r"); }, "AB:00", kEnterKey, 1},
      {"an extended key is left with its scan code and not typed", TimeField(), "07:00",
       [](Scenario& s) { s.Type("x").Press(Key::kF2); }, "X7:00", KeyPress::Extended(scan::kF2), 2},
      {"a glyph with the byte of Enter is typed", TimeField(), "07:00",
       [](Scenario& s) { s.Type("♪").Press(Key::kDown); }, "♪7:00", KeyPress::Extended(scan::kDown),
       2},
      {"Tab does nothing in a time", TimeField(), "07:00",
       [](Scenario& s) { s.Press(Key::kTab).Type("1\r"); }, "17:00", kEnterKey, 1},
      {"Backspace only moves left, and not back over the colon", TimeField(), "07:00",
       [](Scenario& s) { s.Type("12").Press(Key::kBackspace).Type("9\r"); }, "12:90", kEnterKey, 1},
      {"Backspace erases in a remark line", RemarkField(), std::string(52, ' '),
       [](Scenario& s) { s.Type("AB").Press(Key::kBackspace).Press(Key::kBackspace).Type("C\r"); },
       "C" + std::string(51, ' '), kEnterKey, 1},
      {"Tab jumps eight cells in a remark line", RemarkField(), std::string(52, ' '),
       [](Scenario& s) { s.Type("x").Press(Key::kTab).Type("y").Press(Key::kUp); },
       "X" + std::string(8, ' ') + "Y" + std::string(42, ' '), KeyPress::Extended(scan::kUp), 11},
      {"Tab does nothing where eight cells are not left", RemarkField(), std::string(52, ' '),
       [](Scenario& s) { s.Type(std::string(44, '-')).Press(Key::kTab).Type("z").Press(Key::kUp); },
       std::string(44, '-') + "Z" + std::string(7, ' '), KeyPress::Extended(scan::kUp), 46},
      {"Tab is typed as its glyph where the field takes it", ParameterTextField(),
       std::string(50, ' '), [](Scenario& s) { s.Press(Key::kTab).Press(Key::kDown); },
       "○" + std::string(49, ' '), KeyPress::Extended(scan::kDown), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Typed typed = TypeInto(c.typing, c.cells, c.keys);
    EXPECT_EQ(typed.cells, c.after);
    EXPECT_EQ(typed.left, c.left);
    EXPECT_EQ(typed.cursorCell, c.cursorCell);
    EXPECT_TRUE(typed.everyKeyRead);
  }
}

TEST(TypeIntoField, TheFieldIsHighlightedWhileAKeyIsAwaited) {
  WidgetScreen w;
  w.OpenField(kColumn, kRow, "07:00");
  w.s.Type("1").Then([&w] {
    for (int column = kColumn; column < kColumn + 5; ++column)
      EXPECT_EQ(w.s.Attribute(column, kRow), kAttrHighlight) << column;
    EXPECT_EQ(w.s.Attribute(kColumn + 5, kRow), kAttrNormal) << "the spare cell is no part";
    EXPECT_EQ(w.s.Attribute(kColumn, kRow + 1), kAttrNormal);
  });
  w.s.Type("\r");
  TypeIntoField(w.Screen(), kColumn, kRow, TimeField());
}

TEST(TypeIntoField, TheKeyThatEndsTheScreenSaver) {
  FieldTyping withSaver = TimeField();
  withSaver.screenSaver = true;
  struct Case {
    const char* what;
    std::function<void(Scenario&)> afterIdle;
    std::string after;
    KeyPress left;
    int cursorCell;
  } cases[] = {
      // The loop looks once more for a key before it leaves: none is waiting.
      {"its Enter is left for the mask, not typed",
       [](Scenario& s) { s.Press(Key::kEnter).Idle(1); }, "17:00", kEnterKey, 2},
      {"another key is not typed", [](Scenario& s) { s.Type("x").Press(Key::kDown); }, "17:00",
       KeyPress::Extended(scan::kDown), 2},
      {"a glyph with the byte of Enter is no Enter",
       [](Scenario& s) { s.Type("♪").Press(Key::kDown); }, "17:00", KeyPress::Extended(scan::kDown),
       2},
      {"a key waiting behind its Enter is read in the Enter's place",
       [](Scenario& s) { s.Press(Key::kEnter).Type("x").Press(Key::kDown); }, "1X:00",
       KeyPress::Extended(scan::kDown), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Typed typed = TypeInto(withSaver, "07:00", [&c](Scenario& s) {
      s.Type("1").Idle(70);
      c.afterIdle(s);
    });
    EXPECT_EQ(typed.cells, c.after);
    EXPECT_EQ(typed.left, c.left);
    EXPECT_EQ(typed.cursorCell, c.cursorCell);
  }
}

}  // namespace
}  // namespace horalis::testing
