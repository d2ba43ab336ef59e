#include "platform/terminal/delay_schedule.h"

#include <gtest/gtest.h>

#include <chrono>

namespace horalis {
namespace {

using std::chrono::milliseconds;
using Clock = DelaySchedule::Clock;

const Clock::time_point kStart{};

TEST(DelayScheduleTest, ConsecutiveDelaysAdvanceFromThePreviousDeadline) {
  DelaySchedule schedule;
  EXPECT_EQ(schedule.Next(kStart, milliseconds(25)), kStart + milliseconds(25));
  // Drawing took 4 ms after the first deadline: the second delay absorbs them.
  EXPECT_EQ(schedule.Next(kStart + milliseconds(29), milliseconds(25)), kStart + milliseconds(50));
  EXPECT_EQ(schedule.Next(kStart + milliseconds(51), milliseconds(10)), kStart + milliseconds(60));
}

TEST(DelayScheduleTest, AProgramThatFellBehindCatchesUp) {
  DelaySchedule schedule;
  schedule.Next(kStart, milliseconds(25));
  // 60 ms late: the next deadline has passed already, so the delay returns at once.
  EXPECT_EQ(schedule.Next(kStart + milliseconds(85), milliseconds(25)), kStart + milliseconds(50));
}

TEST(DelayScheduleTest, ADelayAfterAPauseStartsAFreshSchedule) {
  DelaySchedule schedule;
  schedule.Next(kStart, milliseconds(25));
  const Clock::time_point later =
      kStart + milliseconds(25) + DelaySchedule::kPause + milliseconds(1);
  EXPECT_EQ(schedule.Next(later, milliseconds(3000)), later + milliseconds(3000));
}

}  // namespace
}  // namespace horalis
