// Keys as a PC keyboard gives them, on every screen: a glyph that shares its byte with a
// control code ("•" 7, "◘" 8, "○" 9, "♪" 13, "←" 27) is typed like any character, and an
// extended key without meaning (an Alt chord, Shift-Tab, ...) changes nothing that F8 would
// not change.
#include <gtest/gtest.h>

#include <string>

#include "common/cp437.h"
#include "core/parameter_record.h"
#include "entry/mask_layout.h"
#include "screen/attributes.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

const CalendarDate kDate{1995, 3, 5};
const MainField& kLastRemark = kMainFieldTable[11];

// The mask, with the cursor on the last remark line (two fields up from the month).
Scenario& InLastRemarkLine(Scenario& s) {
  return s.StartInMask().Press(Key::kUp).Press(Key::kUp);
}

// The mask, with the cursor on the status field (from the month field, four fields down).
Scenario& InStatusField(Scenario& s) {
  return s.StartInMask().Press(Key::kDown).Press(Key::kDown).Press(Key::kDown).Press(Key::kDown);
}

TEST(KeyboardKeys, GlyphsAreTypedIntoARemarkLine) {
  Scenario s{kDate};
  InLastRemarkLine(s).Type("ab•♪◘○←c");
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.Text(kLastRemark.row, 21, 29), "AB•♪◘○←C ");
  EXPECT_EQ(s.ActiveField(), 11);
  EXPECT_EQ(s.CursorColumn(), 29);
  EXPECT_EQ(s.Platform().Bells(), 0);
}

TEST(KeyboardKeys, TheControlKeysThemselvesStillAct) {
  // Backspace erases, Tab jumps 8 cells, Enter moves on: the keys, not their glyphs.
  Scenario s{kDate};
  InLastRemarkLine(s).Type("abc").Press(Key::kBackspace).Press(Key::kTab).Type("x");
  s.Then([&] { EXPECT_EQ(s.Text(kLastRemark.row, 21, 31), "AB        X"); });
  s.Press(Key::kEnter);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.ActiveField(), 1);
}

TEST(KeyboardKeys, AnExtendedKeyWithoutMeaningActsAsF9) {
  for (const Key key : {Key::kF9, Key::kWithoutMeaning}) {
    Scenario s{kDate};
    InLastRemarkLine(s).Type("abc").Press(key).Type("z");
    s.Run();
    SCOPED_TRACE(s.Dump());
    // The cursor went back to the field's first cell; nothing else changed.
    EXPECT_EQ(s.Text(kLastRemark.row, 21, 24), "ZBC ");
    EXPECT_EQ(s.ActiveField(), 11);
    EXPECT_EQ(s.CursorColumn(), 22);
  }
}

TEST(KeyboardKeys, GlyphsInTheStatusFieldAndTheOvertimeEntry) {
  const struct {
    const char* what;
    std::string typed;
    int row, first, last;
    std::string cells;
    int field;
  } cases[] = {
      {"a glyph is an invalid status: the cursor stays", "♪", 12, 21, 21, "♪", 6},
      {"a glyph in the overtime entry is typed, Enter ends it", "80←\r", 13, 21, 25, "0←0:0", 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kDate};
    InStatusField(s).Type(c.typed);
    s.Run();
    EXPECT_EQ(s.Text(c.row, c.first, c.last), c.cells) << s.Dump();
    EXPECT_EQ(s.ActiveField(), c.field);
  }
}

TEST(KeyboardKeys, APasswordOfGlyphsIsCreatedAndTypedAgain) {
  Scenario s{kDate};
  s.Type("•♪←").Press(Key::kEnter);  // three glyphs over the offered password, then its rest
  const std::string expected =
      std::string("\x07\x0d\x1b") + std::string(kDefaultPassword).substr(3);
  s.Then([&] {
    EXPECT_EQ(s.State().settings.parameterRecord[ParameterSlot::currentPassword], expected);
  });
  s.Type("•♪←").Type(Cp437ToUtf8(expected.substr(3)));
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_TRUE(s.InMask());
  EXPECT_EQ(s.ActiveField(), 2);  // the mask follows
}

TEST(KeyboardKeys, AnAltChordAtThePasswordCountsAsAnExtendedKey) {
  Scenario s{kDate};
  s.Press(Key::kEnter);  // first start: keep the offered password
  // Not Esc: the program goes on, and the key counts twice, as every extended key does.
  s.Press(Key::kWithoutMeaning);
  s.Then([&] { EXPECT_EQ(s.Text(6, 27, 29), "** "); });
  s.Type(std::string(kDefaultPassword).substr(0, 3));
  bool refused = false;
  s.Platform().SetDelayObserver(
      [&](int) { refused = refused || s.Text(10, 10, 31) == "PASSWORTSCHUTZ AKTIV !"; });
  EXPECT_EQ(s.Run(), 0);
  EXPECT_TRUE(refused);
  EXPECT_FALSE(s.InMask());
}

TEST(KeyboardKeys, NeitherGlyphsNorExtendedKeysCloseTheHelpWindow) {
  Scenario s{kDate};
  s.StartInMask().Press(Key::kF3).Type("←♪•").Press(Key::kWithoutMeaning);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.Text(3, 66, 68), "↓══");
  EXPECT_EQ(s.Text(7, 15, 58), "Dieses Programm dient der Stunden-Erfassung,");
}

TEST(KeyboardKeys, NeitherGlyphsNorExtendedKeysChooseInTheOutputMenu) {
  Scenario s{kDate};
  s.StartInMask().Press(Key::kF5).Type("♪←").Press(Key::kWithoutMeaning).Press(Key::kDown);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_NE(s.Dump().find("BILDSCHIRMAUSGABE"), std::string::npos);
  // Nothing was chosen: the bar went on from item 1 (row 6) to item 2 (row 7).
  EXPECT_EQ(s.Attribute(26, 6), kAttrNormal);
  EXPECT_EQ(s.Attribute(26, 7), kAttrHighlight);
}

TEST(KeyboardKeys, AGlyphIsTypedIntoThePeriodPrompt) {
  Scenario s{kDate};
  s.StartInMask().Press(Key::kF5).Press(Key::kEnter).Type("←");
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.Text(6, 10, 61), "Welcher Monat soll ausgegeben werden    :    ←3.1995");
  EXPECT_EQ(s.CursorColumn(), 56);
}

TEST(KeyboardKeys, AGlyphIsTypedIntoTheParameterScreen) {
  Scenario s{kDate};
  s.StartInMask().Press(Key::kF6).Type("♪");
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_NE(s.Dump().find("Stunden pro Tag      : ♪.20"), std::string::npos);
  EXPECT_EQ(s.ActiveParameterField(), 1);
}

TEST(KeyboardKeys, AGlyphEndsTheScreenSaverWithoutActingAsEnter) {
  for (const bool glyph : {true, false}) {
    Scenario s{kDate};
    s.StartInMask().Idle(120);
    if (glyph) {
      s.Type("♪");
    } else {
      s.Press(Key::kEnter);
    }
    s.Idle(1);
    s.Run();
    SCOPED_TRACE(s.Dump());
    // Enter moves on to the year field; the glyph only ends the saver.
    EXPECT_EQ(s.ActiveField(), glyph ? 2 : 3) << glyph;
  }
}

TEST(KeyboardKeys, AGlyphIsNoEscAtThePrinterQuestion) {
  Scenario s{kDate};
  s.Platform().SetPrinterReady(false);
  s.StartInMask().Press(Key::kF5);
  for (int i = 0; i < 5; ++i)
    s.Press(Key::kDown);
  s.Press(Key::kEnter).Press(Key::kEnter).Type("←");
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_NE(s.Dump().find("Drucker nicht bereit !"), std::string::npos);
}

}  // namespace
}  // namespace horalis::testing
