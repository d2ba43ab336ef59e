// The horalis.cfg of the manual's EXAMPLES reads as it says: every line a setting the
// account takes, none that does not read.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "account/account_calendar.h"
#include "account/settings_file.h"

namespace horalis {
namespace {

// The lines of the example block that follows "A horalis.cfg" in the page's EXAMPLES, roff's
// escapes for the hyphen and the umlaut taken back.
std::string ExampleSettings() {
  std::ifstream page(HORALIS_MANUAL_PAGE_SOURCE);
  std::string line;
  bool examples = false;
  bool after = false;
  bool inside = false;
  std::string example;
  while (std::getline(page, line)) {
    if (line == ".SH EXAMPLES") examples = true;
    if (examples && line == ".I horalis.cfg") after = true;
    if (after && line == ".EX")
      inside = true;
    else if (inside && line == ".EE")
      break;
    else if (inside) {
      for (std::size_t at; (at = line.find("\\-")) != std::string::npos;)
        line.replace(at, 2, "-");
      for (std::size_t at; (at = line.find("\\(:a")) != std::string::npos;)
        line.replace(at, 4, "ä");
      example += line + "\n";
    }
  }
  return example;
}

TEST(ManualExample, TheSettingsOfTheExampleRead) {
  const std::string example = ExampleSettings();
  ASSERT_NE(example.find("arbeitstage=Mo-Do"), std::string::npos) << example;
  const SettingsFile settings = SettingsFile::Decode(example);
  EXPECT_TRUE(settings.Damaged().empty());
  const AccountCalendarSetting calendar = ReadAccountCalendar(settings);
  EXPECT_TRUE(calendar.problems.empty());
  EXPECT_EQ(calendar.calendar.workingDays,
            (WorkingWeek{true, true, true, true, false, false, false}));
  EXPECT_EQ(calendar.calendar.begin, (CalendarDate{2025, 1, 1}));
  EXPECT_TRUE(calendar.calendar.missingDaysOwed);
  EXPECT_EQ(calendar.calendar.plusLimit, AccountHours::Of(40));
  EXPECT_EQ(calendar.calendar.minusLimit, AccountHours::Of(20));
  const HolidaySetting holidays = ReadHolidaySetting(settings);
  EXPECT_TRUE(holidays.problems.empty());
  ASSERT_TRUE(holidays.region);
  EXPECT_EQ(holidays.region->state, State::BY);
  EXPECT_FALSE(ReadVacationLapse(settings).problem);
  EXPECT_FALSE(ReadMinimumRest(settings).problem);
}

}  // namespace
}  // namespace horalis
