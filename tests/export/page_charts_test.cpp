// The scale of the page's charts, the step between the ticks of an axis, and hours as h:mm.
#include "export/page_charts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace horalis::testing {
namespace {

TEST(TickStep, AtMostSixStepsOfOneTwoOrFiveTimesAPowerOfTen) {
  const struct {
    double span;
    double step;
  } cases[] = {
      {0, 0.1}, {0.6, 0.1}, {0.7, 0.2}, {1, 0.2},  {1.2, 0.2}, {1.3, 0.5},
      {3, 0.5}, {3.1, 1},   {6, 1},     {6.5, 2},  {12, 2},    {12.5, 5},
      {30, 5},  {31, 10},   {64.8, 20}, {120, 20}, {300, 50},  {1000, 200},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(TickStep(c.span), c.step) << c.span;
}

TEST(TickStep, EndsForEverySpan) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const double span : {kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(TickStep(span), 1) << span;
  // The largest finite span is still covered by a finite step.
  EXPECT_TRUE(std::isfinite(TickStep(std::numeric_limits<double>::max())));
}

TEST(ClockHoursText, HoursAndMinutesRoundedToTheMinute) {
  const struct {
    double hours;
    const char* text;
  } cases[] = {
      {0, "0:00"},      {7.25, "7:15"},    {7.2, "7:12"},    {53.85, "53:51"}, {-0.2, "-0:12"},
      {-7.65, "-7:39"}, {0.0083, "0:00"},  {0.0084, "0:01"}, {-0.004, "0:00"},  // no "-0:00"
      {9.999, "10:00"}, {123.5, "123:30"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ClockHoursText(c.hours), c.text) << c.hours;
}

}  // namespace
}  // namespace horalis::testing
