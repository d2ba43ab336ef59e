// The check's settings in horalis.cfg: what each value reads as, and a value that does not
// read named with its default.
#include "account/check_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "support/setting_problems.h"

namespace horalis {
namespace {

// Each case is the whole text of a settings file. The empty one fixes the defaults, 11 hours, 24
// weeks, strict and no night work, and a key that a case leaves out must read as in that one.
TEST(CheckSettings, ReadAndRefused) {
  const struct {
    const char* file;
    int minimumRest;
    CompensationPeriod period;
    RestCompensation within;
    // Only the exact words count: nachtarbeit=ja gives true, while nachtarbeit=JA is refused and
    // leaves false.
    bool night;
    const char* problemKey;  // nullptr: none
    // Also empty for a refused ruhezeit_ausgleich, whose default, strict, goes by no word here.
    const char* defaultText;
  } cases[] = {
      {"", 11, CompensationPeriod::kTwentyFourWeeks, RestCompensation::kStrict, false, nullptr, ""},
      {"mindestruhezeit=10\nruhezeit_ausgleich=monat\n", 10, CompensationPeriod::kTwentyFourWeeks,
       RestCompensation::kCalendarMonth, false, nullptr, ""},
      {"ruhezeit_ausgleich=4wochen\nausgleichszeitraum=6monate\nnachtarbeit=ja\n", 11,
       CompensationPeriod::kSixMonths, RestCompensation::kFourWeeks, true, nullptr, ""},
      {"ausgleichszeitraum=24wochen\nnachtarbeit=nein\n", 11, CompensationPeriod::kTwentyFourWeeks,
       RestCompensation::kStrict, false, nullptr, ""},
      {"ausgleichszeitraum=monatlich\n", 11, CompensationPeriod::kTwentyFourWeeks,
       RestCompensation::kStrict, false, "ausgleichszeitraum", "24wochen"},
      {"ruhezeit_ausgleich=woche\n", 11, CompensationPeriod::kTwentyFourWeeks,
       RestCompensation::kStrict, false, "ruhezeit_ausgleich", ""},
      {"nachtarbeit=JA\n", 11, CompensationPeriod::kTwentyFourWeeks, RestCompensation::kStrict,
       false, "nachtarbeit", "nein"},
  };
  // The four settings are compared in the refused cases too, so a value that does not read must
  // leave its default in place as well as being reported. Each refused value stands alone in its
  // file, and so on line one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const CheckSettingsRead read = ReadCheckSettings(SettingsFile::Decode(c.file));
    EXPECT_EQ(read.settings.minimumRestHours, c.minimumRest);
    EXPECT_EQ(read.settings.compensation, c.period);
    EXPECT_EQ(read.settings.restCompensation, c.within);
    EXPECT_EQ(read.settings.nightWorker, c.night);
    testing::ExpectLineOneProblem(read.problems, c.problemKey, c.defaultText);
  }
}

}  // namespace
}  // namespace horalis
