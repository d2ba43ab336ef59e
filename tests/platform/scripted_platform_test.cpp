#include "platform/scripted/scripted_platform.h"

#include <gtest/gtest.h>

namespace horalis {
namespace {

TEST(ScriptedPlatform, TheVirtualClockRunsOnlyWhenTheProgramWaits) {
  ScriptedPlatform platform({1995, 12, 31}, {23, 59, 59, 50});
  platform.AddIdle(2000);
  platform.AddKey('a');
  EXPECT_FALSE(platform.KeyPressed());
  platform.WaitForInput(100);
  EXPECT_EQ(platform.ElapsedMilliseconds(), 100);
  EXPECT_EQ(platform.ReadKey(), 'a');  // waits out the rest of the idle time
  EXPECT_EQ(platform.ElapsedMilliseconds(), 2000);
  const TimeOfDay now = platform.Now();
  EXPECT_EQ(now.hours, 0);
  EXPECT_EQ(now.seconds, 1);
  EXPECT_EQ(now.hundredths, 50);
  const CalendarDate today = platform.Today();
  EXPECT_EQ(today.year, 1996);
  EXPECT_EQ(today.month, 1);
  EXPECT_EQ(today.day, 1);
}

TEST(ScriptedPlatform, AskingForAKeyAfterTheScriptEndsTheRun) {
  ScriptedPlatform platform({1995, 3, 5}, {9, 0, 0, 0});
  EXPECT_THROW(platform.KeyPressed(), ScriptEnded);
  EXPECT_THROW(platform.ReadKey(), ScriptEnded);
  EXPECT_THROW(platform.WaitForInput(10), ScriptEnded);
}

TEST(ScriptedPlatform, PollingWithoutWaitingIsCaught) {
  ScriptedPlatform platform({1995, 3, 5}, {9, 0, 0, 0});
  platform.AddIdle(1000);
  EXPECT_THROW(
      {
        for (;;)
          platform.KeyPressed();
      },
      BusyLoop);
}

}  // namespace
}  // namespace horalis
