/*
 * Checks the output menu and the month and year prompts it leads to. Some tests run the whole
 * program and open the menu with F5; one calls OutputMenu directly to see the key it returns, and
 * the PeriodPrompt tests call AskMonth and AskYear on a bare screen. In each way the keys are
 * queued beforehand and the code under test uses them up. What counts is the highlighted bar, the
 * text on the screen, the field the mask goes on in and the period or key handed back.
 */
#include "reports/output_menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "platform/scripted/scripted_platform.h"
#include "reports/period_prompt.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "support/scenario.h"
#include "support/screen_dump.h"

namespace horalis::testing {
namespace {

const CalendarDate kDate{1995, 3, 5};

// Which menu bar is highlighted, by the attribute of its first cell (0: none).
int HighlightedItem(Scenario& s) {
  // The leading 0 is a filler, so that an item's number is its index; the gaps between the rows
  // are the headings and empty lines of the menu.
  const int rows[] = {0, 6, 7, 9, 10, 11, 16, 17, 21};
  int found = 0;
  for (int item = 1; item <= 8; ++item) {
    // A second highlighted bar turns the result into -1 and it stays so, which no test expects. A
    // bar left behind by a move is found that way.
    if (s.Attribute(26, rows[item]) == kAttrHighlight) found = found == 0 ? item : -1;
  }
  return found;
}

// The script ends while the menu is waiting, so the checks see the menu as it stands.
TEST(OutputMenu, Layout) {
  Scenario s{kDate};
  s.StartInMask().Press(Key::kF5);
  s.Run();
  SCOPED_TRACE(s.Dump());
  const std::pair<int, std::string> rows[] = {
      {4, "BILDSCHIRMAUSGABE  :"},
      {5, std::string("────────────────────")},
      {6, "Stundenübersicht (Monat)"},
      {7, "Stundenübersicht (Jahr)"},
      {9, "Gehaltsübersicht (Monat)"},
      {10, "Urlaubstage      (Jahr)"},
      {11, "Krankheitstage   (Jahr) "},
      {14, "DRUCKERAUSGABE  :"},
      {15, std::string("─────────────────")},
      {16, "Stundenübersicht (Monat)"},
      {17, "Stundenübersicht (Jahr)"},
      {21, "Ende  <ESC>"},
  };
  for (const auto& [row, text] : rows) {
    // The width is counted in CP437, one byte for each cell. By its UTF-8 bytes, a line of box
    // characters would seem three times as wide.
    EXPECT_EQ(s.Text(row, 26, 25 + static_cast<int>(Utf8ToCp437(text).size())), text) << row;
  }
  // The bar covers 24 cells, columns 26 to 49, and column 50 must be normal again.
  for (int column = 26; column <= 49; ++column)
    EXPECT_EQ(s.Attribute(column, 6), kAttrHighlight);
  EXPECT_EQ(s.Attribute(50, 6), kAttrNormal);
  EXPECT_EQ(s.Text(24, 1, 80), std::string(80, ' '));
  EXPECT_EQ(s.Text(12, 6, 25), std::string(20, ' '));  // the mask's fields are cleared
  EXPECT_EQ(s.Text(2, 25, 37), "H O R A L I S");
  EXPECT_FALSE(s.CursorShown());
}

// Up from item 1 gives item 8 and down from item 8 gives item 1, so the bar has no end in either
// direction.
TEST(OutputMenu, TheBarMovesAndWraps) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    int item;
  } cases[] = {
      {"item 1 first", {}, 1},
      {"down", {Key::kDown, Key::kDown}, 3},
      {"up from item 1 to item 8", {Key::kUp}, 8},
      {"down from item 8 to item 1", {Key::kUp, Key::kDown}, 1},
      {"other keys do nothing", {Key::kRight, Key::kF2, Key::kTab}, 1},
  };
  for (const Case& c : cases) {
    Scenario s{kDate};
    s.StartInMask().Press(Key::kF5);
    for (const Key key : c.keys)
      s.Press(key);
    // A plain character must not move the bar either, whichever item it is on.
    s.Type("x");
    s.Run();
    EXPECT_EQ(HighlightedItem(s), c.item) << c.what;
  }
}

// The mask has to return with what was typed before F5, although nothing was saved.
TEST(OutputMenu, LeavingPutsTheMaskBack) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    int field;  // where the main mask's editor goes on
  } cases[] = {
      {"Esc", {Key::kEsc}, 4},
      // The Enter left behind is taken by the mask as a move down.
      {"item 8 with Enter moves one field down", {Key::kUp, Key::kEnter}, 5},
      {"Esc in a prompt", {Key::kEnter, Key::kEsc}, 4},
  };
  for (const Case& c : cases) {
    Scenario s{kDate};
    std::string before;
    s.StartInMask().Type("04").Press(Key::kDown).Type("08");  // month, then the arrival
    // Taken just before F5, with the cursor in column 24, behind the "08" and the colon of the
    // arrival.
    s.Then([&] { before = s.Dump(); });
    s.Press(Key::kF5);
    for (const Key key : c.keys)
      s.Press(key);
    s.Idle(1);
    s.Run();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(s.ActiveField(), c.field);
    EXPECT_EQ(s.Text(6, 21, 22), "04");
    EXPECT_EQ(s.Text(9, 21, 25), "08:00");
    // After item 8 the cursor is in the next field, so the whole screen can be compared only where
    // the field stayed the same.
    if (c.field == 4) {
      // The field window is opened afresh: the cursor is back on the field's first cell.
      EXPECT_EQ(s.Dump(), before.replace(before.find("cursor 24,9"), 11, "cursor 21,9"));
    }
  }
}

// The menu on its own, in the scenario's fresh directory: the key it gives back for the
// main mask to act on.
TEST(OutputMenu, ReturnsTheLastKeyOfTheMenuThePromptOrThePrinterDialog) {
  // Five times Down leads to item 6, the first printout; twice Up leads over item 8 to item 7.
  // With one printer failure the readiness dialog appears, and the key pressed there is the one
  // returned.
  struct Case {
    const char* what;
    std::vector<Key> keys;
    std::string typed;    // after the keys
    int printerFailures;  // writes that fail before the printer is ready
    KeyPress lastKey;
  } cases[] = {
      {"Esc in the menu", {Key::kEsc}, "", 0, kEscKey},
      {"item 8 with Enter", {Key::kUp, Key::kEnter}, "", 0, kEnterKey},
      {"Esc in a prompt", {Key::kEnter, Key::kEsc}, "", 0, kEscKey},
      // The month has no file: "Diese Datei ist nicht vorhanden !", and back.
      {"a report carried through", {Key::kEnter, Key::kEnter}, "", 0, kEnterKey},
      {"a key of the printer dialog",
       {Key::kDown, Key::kDown, Key::kDown, Key::kDown, Key::kDown, Key::kEnter, Key::kEnter},
       "x",
       1,
       KeyPress::Character('x')},
      {"an extended key of the printer dialog",
       {Key::kDown, Key::kDown, Key::kDown, Key::kDown, Key::kDown, Key::kEnter, Key::kEnter,
        Key::kF1},
       "",
       1,
       KeyPress::Extended(scan::kF1)},
      {"Esc in the printer dialog",
       {Key::kUp, Key::kUp, Key::kEnter, Key::kEnter, Key::kEsc},
       "",
       1,
       kEscKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kDate};
    // No program start reads the parameter file here, so the record has to be filled in by hand.
    s.State().settings.parameterRecord = DefaultParameters();
    s.Platform().SetPrinterReadyAfterFailures(c.printerFailures);
    for (const Key key : c.keys)
      s.Press(key);
    s.Type(c.typed);
    EXPECT_EQ(OutputMenu(s.State(), kDate), c.lastKey);
    // No key may be left over. An extended key, for example, must have been taken with both of its
    // codes.
    EXPECT_TRUE(s.Platform().ScriptUsedUp());
  }
}

// The first call is left with the bar on item 3, and the second must not take that over.
TEST(OutputMenu, EveryCallStartsWithItemOne) {
  Scenario s{kDate};
  s.StartInMask().Press(Key::kF5).Press(Key::kDown).Press(Key::kDown).Press(Key::kEsc);
  s.Press(Key::kF5).Type("x");
  s.Run();
  EXPECT_EQ(HighlightedItem(s), 1);
}

// The prompts on their own, on a bare screen.
class PeriodPrompt : public ::testing::Test {
 protected:
  PeriodPrompt() { SetMaskColours(state); }
  void Keys(std::string_view text) {
    for (const char c : text)
      platform.AddKey(static_cast<std::uint8_t>(c));
  }
  // An extended key reaches the program as a 0 followed by its scan code, so both are queued.
  void Key(std::uint8_t scanCode) {
    platform.AddKey(0);
    platform.AddKey(scanCode);
  }
  std::string Row6(int first, int last) {
    return testing::ScreenText(platform.Screen(), 6, first, last);
  }

  // The state is built on the platform, and members are constructed in the order of their
  // declaration, so the platform has to come first.
  ScriptedPlatform platform{kDate, {9, 0, 0, 0}};
  ScreenState state{platform};
};

TEST_F(PeriodPrompt, EnterAtOnceTakesTodaysMonth) {
  Keys("\r");
  const std::optional<ReportPeriod> period = AskMonth(state, kDate);
  ASSERT_TRUE(period);
  EXPECT_EQ(period->name, "1995.03");
  EXPECT_EQ(period->month, "03");
  EXPECT_EQ(period->year, "1995");
  EXPECT_EQ(Row6(10, 61), "Welcher Monat soll ausgegeben werden    :    03.1995");
  // Column 55 is the first cell of the field, which runs to column 61 for "MM.YYYY".
  EXPECT_EQ(platform.Screen().Attribute(55, 6), 0x1F);  // the field loses its highlight
  EXPECT_EQ(testing::ScreenText(platform.Screen(), 24, 2, 18), "Abbruch mit ESC .");
}

TEST_F(PeriodPrompt, TheProposalIsTheDateTheMaskShows) {
  Keys("\r\r");
  // The mask was drawn on the last day of a year; the clock has gone on since.
  const CalendarDate shown{1994, 12, 31};
  EXPECT_EQ(AskMonth(state, shown)->name, "1994.12");
  EXPECT_EQ(AskYear(state, shown)->year, "1994");
}

// Typing fills the cells of "MM.YYYY" from the left, and the third cell is not used in the result:
// "04-1996" gives 04 and 1996. In "1219961234" the third character falls on the full stop, 996
// follows, and 1, 2, 3 and 4 replace each other in the last cell, which leaves 9964.
TEST_F(PeriodPrompt, TypingOverTheProposal) {
  struct Case {
    const char* what;
    std::string keys;
    std::string month, year, name;
  } cases[] = {
      {"a month", "04\r", "04", "1995", "1995.04"},
      {"over the full stop and the year", "04-1996\r", "04", "1996", "1996.04"},
      {"letters upper-cased, blanks kept", "a \r", "A ", "1995", "1995.A "},
      {"past the last cell", "1219961234\r", "12", "9964", "9964.12"},
  };
  for (const Case& c : cases) {
    // Each case needs its own platform and screen, so that no keys or text remain from the one
    // before.
    ScriptedPlatform own{kDate, {9, 0, 0, 0}};
    ScreenState ownState{own};
    for (const char ch : c.keys)
      own.AddKey(static_cast<std::uint8_t>(ch));
    const std::optional<ReportPeriod> period = AskMonth(ownState, kDate);
    ASSERT_TRUE(period) << c.what;
    EXPECT_EQ(period->month, c.month) << c.what;
    EXPECT_EQ(period->year, c.year) << c.what;
    EXPECT_EQ(period->name, c.name) << c.what;
  }
}

// After "04" the cursor is on the third cell; the first two Left reach the first cell and the
// third stays there. The 1 then replaces the 0, which gives "14".
TEST_F(PeriodPrompt, TheCursorStaysInTheField) {
  Keys("04");
  Key(scan::kLeft);
  Key(scan::kLeft);
  Key(scan::kLeft);  // not past the first cell
  Key(scan::kF2);    // its second code is not typed
  Keys("1\r");
  const std::optional<ReportPeriod> period = AskMonth(state, kDate);
  ASSERT_TRUE(period) << "ended with Enter";
  EXPECT_EQ(period->month, "14");
  EXPECT_TRUE(platform.ScriptUsedUp());
}

TEST_F(PeriodPrompt, FiveCharactersInTheYearStayInItsLastCell) {
  Keys("19967");
  // The action runs after the fifth character and before Enter. The field covers columns 55 to 58,
  // so the 7 has replaced the 6 and the cursor has not moved on.
  platform.AddAction([this] { EXPECT_EQ(platform.CursorColumn(), 58); });
  Keys("\r");
  const std::optional<ReportPeriod> period = AskYear(state, kDate);
  ASSERT_TRUE(period);
  EXPECT_EQ(period->year, "1997");
  EXPECT_EQ(period->name, "");
  EXPECT_EQ(period->month, "");
  EXPECT_EQ(Row6(10, 59), "Welches Jahr  soll ausgegeben werden    :    1997 ");
}

// Esc drops the month already typed, and the caller gets no period at all.
TEST_F(PeriodPrompt, EscCancels) {
  Keys("04\x1B");
  EXPECT_EQ(AskMonth(state, kDate), std::nullopt);
  EXPECT_TRUE(platform.ScriptUsedUp());
}

}  // namespace
}  // namespace horalis::testing
