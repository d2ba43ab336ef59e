#include "widgets/field_cursor.h"

#include <gtest/gtest.h>

#include "widget_screen.h"

namespace horalis::testing {
namespace {

TEST(FieldCursor, UpAndDownGoRoundTheFields) {
  struct Case {
    int fieldCount;
    int from;
    KeyPress key;
    int to;
  } cases[] = {
      {11, 1, KeyPress::Extended(scan::kUp), 11},    {11, 11, KeyPress::Extended(scan::kDown), 1},
      {11, 5, KeyPress::Extended(scan::kUp), 4},     {11, 5, KeyPress::Extended(scan::kDown), 6},
      {17, 1, KeyPress::Extended(scan::kUp), 17},    {17, 17, KeyPress::Extended(scan::kDown), 1},
      {17, 16, KeyPress::Extended(scan::kDown), 17},
  };
  for (const Case& c : cases) {
    WidgetScreen w;
    FieldCursor cursor(c.fieldCount);
    cursor.Select(c.from);
    EXPECT_EQ(cursor.Move(c.key, w.Screen().console, FieldTyping{.width = 2}),
              CursorMove::kToOtherField);
    EXPECT_EQ(cursor.Number(), c.to) << c.fieldCount << " fields, from " << c.from;
  }
}

TEST(FieldCursor, RightAndLeftStayInsideTheFieldAndOffItsSeparator) {
  const FieldTyping time{.width = 5, .separatorCell = 3};
  struct Case {
    const char* what;
    int fromCell;
    KeyPress key;
    int toCell;
  } cases[] = {
      {"right", 1, KeyPress::Extended(scan::kRight), 2},
      {"right over the colon", 2, KeyPress::Extended(scan::kRight), 4},
      {"right in the last cell stays", 5, KeyPress::Extended(scan::kRight), 5},
      {"left", 5, KeyPress::Extended(scan::kLeft), 4},
      {"left over the colon", 4, KeyPress::Extended(scan::kLeft), 2},
      {"left in the first cell stays", 1, KeyPress::Extended(scan::kLeft), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetScreen w;
    w.OpenField(21, 9, "07:00");
    Console& console = w.Screen().console;
    console.GoTo(c.fromCell, 1);
    FieldCursor cursor(11);
    cursor.Select(4);
    EXPECT_EQ(cursor.Move(c.key, console, time), CursorMove::kInsideField);
    EXPECT_EQ(console.WhereX(), c.toCell);
    EXPECT_EQ(cursor.Number(), 4) << "the same field";
    EXPECT_EQ(w.Text(9, 21, 25), "07:00") << "nothing is written";
  }
}

TEST(FieldCursor, OtherKeysAreNoCursorKeys) {
  // The characters with the codes of Up, Down, Right and Left ("H", "P", "M", "K") too.
  for (const KeyPress key :
       {KeyPress::Extended(scan::kF1), KeyPress::Extended(scan::kPgDn),
        KeyPress::Extended(scan::kHome), KeyPress::Character('H'), KeyPress::Character('P'),
        KeyPress::Character('M'), KeyPress::Character('K'), kEnterKey}) {
    WidgetScreen w;
    w.OpenField(21, 9, "07:00");
    w.Screen().console.GoTo(2, 1);
    FieldCursor cursor(11);
    cursor.Select(4);
    EXPECT_EQ(cursor.Move(key, w.Screen().console, FieldTyping{.width = 5}), CursorMove::kNone)
        << key.Code();
    EXPECT_EQ(cursor.Number(), 4);
    EXPECT_EQ(w.Screen().console.WhereX(), 2);
  }
}

}  // namespace
}  // namespace horalis::testing
