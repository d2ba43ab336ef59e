#include "entry/main_mask.h"

#include <gtest/gtest.h>

#include "common/cp437.h"
#include "platform/scripted/scripted_platform.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "support/screen_dump.h"

namespace horalis {
namespace {

class MainMaskTest : public ::testing::Test {
 protected:
  MainMaskTest() {
    settings.parameterRecord = DefaultParameters();
    settings.lastArrival = "07:45";
    settings.lastLeave = "16:30";
    SetMaskColours(state);
  }

  std::string Text(int row, int first, int last) const {
    return testing::ScreenText(platform.Screen(), row, first, last);
  }
  std::uint8_t Attr(int column, int row) const { return platform.Screen().Attribute(column, row); }

  ScriptedPlatform platform{{1995, 3, 5}, {9, 0, 0, 0}};
  ScreenState state{platform};
  Settings settings;
};

TEST_F(MainMaskTest, LabelsAndValues) {
  const CalendarDate today = DrawMainMask(state, settings);
  SCOPED_TRACE(testing::DumpScreen(platform));
  struct Case {
    int row;
    std::string text;
  } cases[] = {
      {5, "TAG         :  05"},      {6, "MONAT       :  03"},
      {7, "JAHR        :  1995"},    {9, "KOMMTZEIT   :  07:45"},
      {10, "GEHTZEIT    :  16:30"},  {12, "STATUS      :  0"},
      {13, "ÜBERSTUNDEN :        "}, {16, "BEMERKUNG   :" + std::string(53, ' ')},
  };
  for (const Case& c : cases) {
    const int width = static_cast<int>(horalis::Utf8ToCp437(c.text).size());
    EXPECT_EQ(Text(c.row, 6, 5 + width), c.text) << "row " << c.row;
  }
  // The date drawn is the one the mask shows as today.
  EXPECT_EQ(today.year, 1995);
  EXPECT_EQ(today.month, 3);
  EXPECT_EQ(today.day, 5);
  for (int row = 3; row <= 22; ++row) {
    for (int column = 2; column <= 79; ++column) {
      ASSERT_EQ(Attr(column, row), kAttrNormal) << column << "," << row;
    }
  }
}

TEST_F(MainMaskTest, HeaderAndFrame) {
  DrawMainMask(state, settings);
  EXPECT_EQ(Text(2, 2, 79),
            std::string(23, ' ') + "H O R A L I S" + std::string(35, ' ') + "V 1.3  ");
  for (int column = 2; column <= 79; ++column)
    EXPECT_EQ(Attr(column, 2), kAttrHighlight) << column;
  EXPECT_EQ(Attr(1, 2), kAttrNormal);
  EXPECT_EQ(Text(1, 1, 3), "╔══");
  EXPECT_EQ(Text(1, 78, 80), "══╗");
  EXPECT_EQ(Text(23, 1, 2), "╚═");
  EXPECT_EQ(Text(23, 79, 80), "═╝");
  for (int row = 2; row <= 22; ++row) {
    EXPECT_EQ(Text(row, 1, 1), "║") << row;
    EXPECT_EQ(Text(row, 80, 80), "║") << row;
  }
  EXPECT_EQ(Text(25, 1, 80), std::string(80, ' '));
}

TEST_F(MainMaskTest, KeyBarLabelsStandOut) {
  DrawMainMask(state, settings);
  EXPECT_EQ(Text(24, 1, 80),
            "F1MASKEF2SICHERNF3HILFEF4NOTIZF5AUSGABEF6PARAF7LÖSCHENF8KONTO  F9       F10ENDE ");
  const std::string highlighted =
      "..HHHHH..HHHHHHH..HHHHH..HHHHH..HHHHHHH..HHHH..HHHHHHH..HHHHHHH..HHHHHHH...HHHH.";
  for (int column = 1; column <= 80; ++column) {
    const bool label = highlighted[static_cast<std::size_t>(column - 1)] == 'H';
    EXPECT_EQ(Attr(column, 24), label ? kAttrHighlight : kAttrNormal) << "column " << column;
  }
}

TEST_F(MainMaskTest, EmptyLastTimesAndTheWholeScreenWindow) {
  settings.lastArrival = "";
  settings.lastLeave = "";
  state.console.Window(29, 4, 78, 19);
  state.console.GoTo(1, 1);
  DrawMainMask(state, settings);  // clears only the window it finds, then resets it
  state.console.Window(1, 1, 80, 25);
  DrawMainMask(state, settings);
  EXPECT_EQ(Text(9, 6, 25), "KOMMTZEIT   :       ");
  state.console.GoTo(80, 25);
  EXPECT_EQ(state.console.WhereX(), 80);  // the whole screen is the window again
}

TEST_F(MainMaskTest, StatusLegendFollowsTheWorkBegin) {
  DrawMainMask(state, settings);
  settings.parameterRecord[ParameterSlot::workBegin] = "06:30";
  ShowStatusLegend(state, settings.parameterRecord);
  EXPECT_EQ(Text(4, 29, 78), "0 Normaler Tag      C halber T.Urlaub ohne Pause  ");
  EXPECT_EQ(Text(6, 29, 78), "2 halber T.Urlaub   E halber T.U.ohne Pause/Mitt. ");
  EXPECT_EQ(Text(12, 29, 75), "8 Überstunden       K Sonntag ohne Pause/Mittag");
  EXPECT_EQ(Text(13, 29, 37), "9 Sonntag");
  EXPECT_EQ(Text(14, 29, 39), "A Vor 06:30");
  EXPECT_EQ(Text(15, 29, 38), "B Feiertag");
  EXPECT_EQ(Text(16, 29, 78), std::string(50, ' '));
  EXPECT_TRUE(platform.GetCursorShape().Visible());
  EXPECT_EQ(Text(12, 6, 21), "STATUS      :  0");  // nothing outside the legend area
}

TEST_F(MainMaskTest, HelpLinesCoverThePreviousOne) {
  DrawMainMask(state, settings);
  ShowFieldHelp(state, 3);
  EXPECT_EQ(Text(22, 6, 72), "An dieser Stelle das Jahr des zu speichernden Datums eingeben !    ");
  ShowFieldHelp(state, 5);
  EXPECT_EQ(Text(22, 6, 72),
            "Hier das Arbeitsende im vorgegebenen Format eingeben !" + std::string(13, ' '));
  for (int column = 2; column <= 79; ++column)
    EXPECT_EQ(Attr(column, 22), kAttrHighlight);
  for (int entry = 1; entry <= 17; ++entry) {
    EXPECT_EQ(MainFieldHelpLines()[static_cast<std::size_t>(entry)].size(), 67u) << entry;
  }
  EXPECT_EQ(MainFieldHelpLines()[12], std::string(67, ' '));
  ShowFieldHelp(state, 6);
  EXPECT_NE(Text(22, 6, 72).find("Status"), std::string::npos);
}

}  // namespace
}  // namespace horalis
