/*
 * Drives the loop that draws a page, waits for a key and hands it to whatever the page has for it,
 * until the page is left. The pages are made of callbacks that append a word to a string, so one
 * comparison checks both which callbacks ran and their order. Keys are scripted before RunPage is
 * called, and each script must hold a key that ends the page.
 */
#include "widgets/page_loop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "widget_screen.h"

namespace horalis::testing {
namespace {

// What a page did while it ran, in order: "draw", "help", "F2", ...
struct PageRecord {
  std::string events;
  ScrolledList list{11};

  // The callbacks hold `this` and the page points to `list`, so the record has to stay where it is
  // for as long as the page runs.
  Page MakePage() {
    list.SetCount(15);
    return {.draw = [this] { events += "draw "; },
            .help = [this] { events += "help "; },
            .keys = {{scan::kF2, [this] { events += "F2 "; }},
                     {scan::kPgDn, [this] { events += "PgDn "; }}},
            .list = &list};
  }
};

// There is one draw before every key read, the closing one included: F3 and Esc give "draw help
// draw". PgDn is in the page's table and so never reaches the list, whose selection stays 0. Down,
// End and Up are not in it and move the bar from 0 to 1, 14 and 13.
TEST(RunPage, EscOrF10GoesBackAfterTheKeysBefore) {
  struct Case {
    const char* what;
    std::function<void(Scenario&)> keys;
    std::string events;
    int selected;
  } cases[] = {
      {"Esc at once", [](Scenario& s) { s.Press(Key::kEsc); }, "draw ", 0},
      {"F10", [](Scenario& s) { s.Press(Key::kF10); }, "draw ", 0},
      {"F3 is the help", [](Scenario& s) { s.Press(Key::kF3).Press(Key::kEsc); }, "draw help draw ",
       0},
      {"a key of the table",
       [](Scenario& s) { s.Press(Key::kF2).Press(Key::kF2).Press(Key::kEsc); },
       "draw F2 draw F2 draw ", 0},
      {"the table comes before the list", [](Scenario& s) { s.Press(Key::kPgDn).Press(Key::kEsc); },
       "draw PgDn draw ", 0},
      {"the cursor keys left move the list",
       [](Scenario& s) { s.Press(Key::kDown).Press(Key::kEnd).Press(Key::kUp).Press(Key::kEsc); },
       "draw draw draw draw ", 13},
      {"characters and keys without meaning do nothing",
       [](Scenario& s) {
         // Five keys without effect and then Esc make six draws; Enter is among the five because
         // this page has no `enter`.
         s.Type("x\r").Press(Key::kWithoutMeaning).Press(Key::kF9).Type("←").Press(Key::kEsc);
       },
       "draw draw draw draw draw draw ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetScreen w;
    c.keys(w.s);
    PageRecord record;
    RunPage(w.Screen(), record.MakePage());
    EXPECT_EQ(record.events, c.events);
    EXPECT_EQ(record.list.Selected(), c.selected);
    EXPECT_TRUE(w.s.Platform().ScriptUsedUp());
  }
}

TEST(RunPage, APageWithoutAListIgnoresTheCursorKeys) {
  WidgetScreen w;
  w.s.Press(Key::kDown).Press(Key::kHome).Press(Key::kEsc);
  int draws = 0;
  // `list`, `enter` and `done` are left unset, so the loop must manage without them.
  RunPage(w.Screen(), {.draw = [&] { ++draws; }, .help = [] {}, .keys = {}});
  EXPECT_EQ(draws, 3);
}

// Enter opens what the page opens; a page that says it is done ends after the key that
// made it so, before it is drawn again.
TEST(RunPage, EnterOpensAndDoneEndsThePage) {
  WidgetScreen w;
  // The third F2 is there to stay unread: the page is done after the second.
  w.s.Type("\r").Press(Key::kF2).Press(Key::kF2).Press(Key::kF2);
  std::string events;
  int f2 = 0;
  RunPage(w.Screen(), {.draw = [&] { events += "draw "; },
                       .help = [] {},
                       .keys = {{scan::kF2,
                                 [&] {
                                   events += "F2 ";
                                   ++f2;
                                 }}},
                       .enter = [&] { events += "enter "; },
                       .done = [&] { return f2 == 2; }});
  EXPECT_EQ(events, "draw enter draw F2 draw F2 ");
  // Shows that `done` ended the page, and not the end of the script.
  EXPECT_FALSE(w.s.Platform().ScriptUsedUp());
}

}  // namespace
}  // namespace horalis::testing
