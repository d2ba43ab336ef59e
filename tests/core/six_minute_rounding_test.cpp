/*
 * Checks how the minutes of an hour become tenths of an hour, rounded up and down, six minutes to
 * a tenth.
 */
#include "core/six_minute_rounding.h"

#include <gtest/gtest.h>

namespace horalis {
namespace {

TEST(SixMinuteRounding, TableOfTheSixtyOneMinutes) {
  // Minute 13 lies in 12 to 17: 13 / 6 cut to a whole number gives 2 down, and up is one more, 3,
  // even for an exact 12. Minute 60 stays with 10 and 9 instead of opening a new band.
  struct Band {
    int first, last;
    double up, down;
  } bands[] = {{0, 5, 1, 0},   {6, 11, 2, 1},   {12, 17, 3, 2}, {18, 23, 4, 3},
               {24, 29, 5, 4}, {30, 35, 6, 5},  {36, 41, 7, 6}, {42, 47, 8, 7},
               {48, 53, 9, 8}, {54, 59, 10, 9}, {60, 60, 10, 9}};
  for (const Band& band : bands) {
    for (int minute = band.first; minute <= band.last; ++minute) {
      EXPECT_EQ(RoundUpTenths(minute), band.up) << minute;
      EXPECT_EQ(RoundDownTenths(minute), band.down) << minute;
    }
  }
}

TEST(SixMinuteRounding, MinutesOutsideTheHourAreClampedIntoIt) {
  // 5.9 belongs to the first band: the fraction is not rounded to 6 first.
  struct Case {
    double minute, up, down;
  } cases[] = {{-1, 1, 0}, {-9, 1, 0}, {61, 10, 9}, {99, 10, 9}, {5.9, 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(RoundUpTenths(c.minute), c.up) << c.minute;
    EXPECT_EQ(RoundDownTenths(c.minute), c.down) << c.minute;
  }
}

}  // namespace
}  // namespace horalis
