#include "platform/terminal/local_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace horalis {
namespace {

// Sets the time zone for one test and puts the old one back.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

TEST(LocalClockTest, PointsInTimeBecomeLocalDateAndTime) {
  struct Case {
    const char* zone;
    std::time_t seconds;
    long nanoseconds;
    CalendarDate date;
    TimeOfDay time;
  };
  // Central European time as a rule, so that no zone database is needed.
  const char* const kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
  const Case cases[] = {
      {"UTC0", 0, 0, {1970, 1, 1}, {0, 0, 0, 0}},
      {"UTC0", 1234567890, 120'000'000, {2009, 2, 13}, {23, 31, 30, 12}},
      {"UTC0", 951782400 + 86399, 999'999'999, {2000, 2, 29}, {23, 59, 59, 99}},
      {"UTC0", 951782400, 9'999'999, {2000, 2, 29}, {0, 0, 0, 0}},
      {kBerlin, 1625140800, 0, {2021, 7, 1}, {14, 0, 0, 0}},              // summer: UTC+2
      {kBerlin, 1609459199, 500'000'000, {2021, 1, 1}, {0, 59, 59, 50}},  // winter: UTC+1
  };
  for (const Case& c : cases) {
    const TimeZone zone(c.zone);
    const LocalDateTime local = ToLocalDateTime(c.seconds, c.nanoseconds);
    const std::string where =
        std::to_string(c.seconds) + "s " + std::to_string(c.nanoseconds) + "ns in " + c.zone;
    EXPECT_EQ(local.date.year, c.date.year) << where;
    EXPECT_EQ(local.date.month, c.date.month) << where;
    EXPECT_EQ(local.date.day, c.date.day) << where;
    EXPECT_EQ(local.time.hours, c.time.hours) << where;
    EXPECT_EQ(local.time.minutes, c.time.minutes) << where;
    EXPECT_EQ(local.time.seconds, c.time.seconds) << where;
    EXPECT_EQ(local.time.hundredths, c.time.hundredths) << where;
  }
}

}  // namespace
}  // namespace horalis
