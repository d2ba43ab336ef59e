#include "widgets/yes_no_question.h"

#include <gtest/gtest.h>

#include <functional>

#include "screen/attributes.h"
#include "widget_screen.h"

namespace horalis::testing {
namespace {

TEST(AskYesNo, TheAnswerIsTheFirstJOrN) {
  struct Case {
    const char* what;
    std::function<void(Scenario&)> keys;
    Answer answer;
  } cases[] = {
      {"J", [](Scenario& s) { s.Type("J"); }, Answer::kYes},
      {"a small j", [](Scenario& s) { s.Type("j"); }, Answer::kYes},
      {"a small n", [](Scenario& s) { s.Type("n"); }, Answer::kNo},
      {"other keys are read and do nothing",
       [](Scenario& s) {
         s.Type("x\r").Press(Key::kEsc).Press(Key::kF10).Press(Key::kWithoutMeaning).Type("♪N");
       },
       Answer::kNo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetScreen w;
    c.keys(w.s);
    EXPECT_EQ(AskYesNo(w.Screen(), 55, 14, "Sichern ?  J/N   "), c.answer);
    EXPECT_TRUE(w.s.Platform().ScriptUsedUp());
  }
  EXPECT_EQ(Letter(Answer::kYes), 'J');
  EXPECT_EQ(Letter(Answer::kNo), 'N');
}

TEST(AskYesNo, TheQuestionBlinksAtItsPlace) {
  WidgetScreen w;
  w.Screen().console.Window(21, 9, 26, 9);  // whatever window was open
  w.s.Then([&w] {
    EXPECT_EQ(w.Text(14, 55, 71), "Sichern ?  J/N   ");
    for (int column = 55; column <= 79; ++column)
      EXPECT_EQ(w.s.Attribute(column, 14), kAttrAlert) << column;
    EXPECT_EQ(w.s.Attribute(54, 14), kAttrNormal);
    EXPECT_EQ(w.s.Attribute(80, 14), kAttrNormal);
    EXPECT_EQ(w.s.CursorColumn(), 72);  // behind the question, where the answer goes
    EXPECT_EQ(w.s.CursorRow(), 14);
  });
  w.s.Type("J");
  AskYesNo(w.Screen(), 55, 14, "Sichern ?  J/N   ");
}

}  // namespace
}  // namespace horalis::testing
