// Times of the day as "HH:MM", read and written.
#include "common/clock_time.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace horalis {
namespace {

// A text must be two digits, a colon and two digits, and the result counts minutes from midnight:
// 07:45 is 7 * 60 + 45 = 465. The last minute is 1439, so "24:00" is refused.
TEST(ClockTime, ReadsOnlyATimeOfTheDay) {
  const struct {
    const char* text;
    std::optional<int> minute;
  } cases[] = {
      {"00:00", 0},
      {"07:45", 465},
      {"23:59", 1439},
      {"24:00", std::nullopt},
      {"12:60", std::nullopt},
      {"7:45", std::nullopt},
      {"07.45", std::nullopt},
      {" 7:45", std::nullopt},
      {"-1:30", std::nullopt},
      {"07:4 ", std::nullopt},
      {"", std::nullopt},
      {"07:450", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ClockMinute(c.text), c.minute) << '"' << c.text << '"';
}

TEST(ClockTime, WritesTwoDigitsEach) {
  EXPECT_EQ(ClockText(0), "00:00");
  EXPECT_EQ(ClockText(465), "07:45");
  EXPECT_EQ(ClockText(1439), "23:59");
  // Stops at the first minute that does not read back, instead of reporting up to 1440 failures.
  for (int minute = 0; minute < 24 * 60; ++minute)
    ASSERT_EQ(ClockMinute(ClockText(minute)), minute);
}

}  // namespace
}  // namespace horalis
