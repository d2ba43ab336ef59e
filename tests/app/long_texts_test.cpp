// Texts longer than their place, from a parameter file written by another program, are cut
// where their place ends: nothing runs over the frame or into a field.
#include <gtest/gtest.h>

#include <string>

#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

const CalendarDate kDate{1995, 3, 5};

// A parameter file whose work begin holds 65 characters and whose text line holds 80.
Scenario& StartWithLongTexts(Scenario& s) {
  ParameterRecord record = DefaultParameters();
  record[ParameterSlot::workBegin] = "07:00" + std::string(60, 'X');
  record[ParameterSlot::textLine1] = std::string(80, 'Y');
  WriteParameterFile(record);
  WriteLastTimesFile({"07:00", "15:12"});
  return s.StartWith(kDefaultPassword);
}

TEST(LongTexts, TheLegendLineIsCutInsideItsWindow) {
  Scenario s{kDate};
  StartWithLongTexts(s).Press(Key::kDown).Press(Key::kDown).Press(Key::kDown).Press(Key::kDown);
  s.Then([&s] {
    EXPECT_EQ(s.Text(14, 29, 79), "A Vor 07:00" + std::string(38, 'X') + "  ");
    EXPECT_EQ(s.Text(15, 29, 38), "B Feiertag") << "the next line is where it belongs";
  });
  s.Press(Key::kDown).Press(Key::kF2);  // the first remark line, then save
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.Text(16, 21, 72), std::string(52, ' ')) << "nothing wrapped into the remark";
  EXPECT_EQ(s.Text(14, 80, 80), "║");
}

TEST(LongTexts, TheParameterScreenKeepsItsFrame) {
  Scenario s{kDate};
  StartWithLongTexts(s).Press(Key::kF6);
  s.Run();
  SCOPED_TRACE(s.Dump());
  for (const int row : {8, 20, 21}) {
    EXPECT_EQ(s.Text(row, 80, 80), "║") << "row " << row;
    EXPECT_EQ(s.Text(row, 1, 1), "║") << "row " << row;
  }
  EXPECT_EQ(s.Text(8, 29, 79), "07:00" + std::string(46, 'X'));
  EXPECT_EQ(s.Text(20, 29, 79), std::string(51, 'Y'));
  EXPECT_EQ(s.Text(9, 6, 33), "Arbeitsende          : 15:12") << "the next row is whole";
}

}  // namespace
}  // namespace horalis::testing
