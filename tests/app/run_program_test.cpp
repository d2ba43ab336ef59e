#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "app/run_program.h"
#include "common/io_error.h"
#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "support/file_size_limit.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

const CalendarDate kDate{1995, 3, 5};

void PrepareFiles() {
  WriteParameterFile(DefaultParameters());
  WriteLastTimesFile({"07:45", "16:30"});
}

TEST(RunProgram, TheMaskFollowsTheAcceptedPassword) {
  Scenario s{kDate};
  PrepareFiles();
  s.StartWith(kDefaultPassword);
  EXPECT_EQ(s.Run(), std::nullopt);
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.Text(5, 6, 22), "TAG         :  05");
  EXPECT_EQ(s.Text(9, 6, 25), "KOMMTZEIT   :  07:45");
  EXPECT_EQ(s.Text(10, 6, 25), "GEHTZEIT    :  16:30");
  EXPECT_EQ(s.Attribute(3, 24), kAttrHighlight);
}

TEST(RunProgram, F10EndsThroughTheDissolveWithAClearedScreen) {
  Scenario s{kDate};
  PrepareFiles();
  s.StartWith(kDefaultPassword).Press(Key::kF10).Type("n");
  EXPECT_EQ(s.Run(), 0);
  EXPECT_EQ(s.Platform().ElapsedMilliseconds(), 1000);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(s.Text(row, 1, 80), std::string(80, ' ')) << row;
    for (int column = 1; column <= 80; ++column)
      ASSERT_EQ(s.Attribute(column, row), kAttrNormal);
  }
  EXPECT_TRUE(s.Platform().GetCursorShape().Visible());
  EXPECT_EQ(s.FileBytes("horalis1.dat"), "07:45\r\n16:30\r\n");
}

TEST(RunProgram, MonochromeAdapterUsesItsCursorShape) {
  Scenario s{kDate};
  PrepareFiles();
  s.Platform().SetVideoAdapter(VideoAdapter::kHercules);
  s.StartWith(kDefaultPassword);
  s.Run();
  EXPECT_EQ(s.State().screen.videoSegment, kSegmentMonochrome);
  EXPECT_EQ(s.Platform().GetCursorShape().start, 12);
  EXPECT_EQ(s.Platform().GetCursorShape().end, 13);
}

TEST(RunProgram, MissingLastTimesFileEndsBeforeThePasswordQuestion) {
  Scenario s{kDate};
  WriteParameterFile(DefaultParameters());
  const std::string before = s.FileBytes("horalis.par");
  EXPECT_EQ(IoErrorOfRun(s), ENOENT);
  EXPECT_EQ(s.Text(6, 10, 17), "        ");  // the question was never shown
  EXPECT_EQ(s.FileNames(), std::vector<std::string>{"horalis.par"});
  EXPECT_EQ(s.FileBytes("horalis.par"), before);
}

TEST(RunProgram, ShortParameterFileIsAReadErrorAndStaysAsItIs) {
  Scenario s{kDate};
  PrepareFiles();
  const std::string shortFile = s.FileBytes("horalis.par").substr(0, 4212);
  s.WriteFile("horalis.par", shortFile);
  EXPECT_EQ(IoErrorOfRun(s), kErrorReadPastEnd);
  EXPECT_EQ(s.FileBytes("horalis.par"), shortFile);
  EXPECT_EQ(s.FileBytes("horalis1.dat"), "07:45\r\n16:30\r\n");
}

TEST(RunProgram, AParameterFileThatCannotBeOpenedIsNeverReplaced) {
  Scenario s{kDate};
  std::filesystem::create_symlink("horalis.par", "horalis.par");  // opening it fails: ELOOP
  s.StartFirstTime();
  EXPECT_EQ(IoErrorOfRun(s), ELOOP);
  EXPECT_TRUE(std::filesystem::is_symlink("horalis.par"));
  EXPECT_EQ(s.FileNames(), std::vector<std::string>{"horalis.par"});
}

TEST(RunProgram, ADirectoryInPlaceOfTheLastTimesFileFailsTheFirstStartCleanly) {
  Scenario s{kDate};
  std::filesystem::create_directory("horalis1.dat");
  s.StartFirstTime();
  EXPECT_TRUE(IoErrorOfRun(s).has_value());
  EXPECT_TRUE(std::filesystem::is_directory("horalis1.dat"));
  // Neither file takes its place when one cannot be written; no temporary file is left.
  EXPECT_EQ(s.FileNames(), std::vector<std::string>{"horalis1.dat"});
}

TEST(RunProgram, AFirstStartOnAFullDiskLeavesNoFileBehind) {
  for (const rlim_t limit : {rlim_t{0}, rlim_t{1000}}) {
    Scenario s{kDate};
    s.StartFirstTime();
    std::optional<int> errorNumber;
    {
      FileSizeLimit full(limit);
      errorNumber = IoErrorOfRun(s);
    }
    EXPECT_EQ(errorNumber, EFBIG) << limit;
    EXPECT_TRUE(s.FileNames().empty()) << limit;
  }
}

TEST(DissolveScreen, BlanksAlmostEverythingInWhiteOnBlue) {
  ScriptedPlatform platform{kDate, {9, 0, 0, 0}};
  ScreenState state{platform};
  SetMaskColours(state);
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      platform.Screen().Character(column, row) = 'X';
      platform.Screen().Attribute(column, row) = 0x70;
    }
  }
  DissolveScreen(state);
  int left = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column)
      left += platform.Screen().Character(column, row) == 'X';
  }
  EXPECT_LT(left, 100);  // 10,000 blanks over 2,000 cells leave only a few
  EXPECT_FALSE(platform.GetCursorShape().Visible());
  EXPECT_EQ(platform.ElapsedMilliseconds(), 1000);

  // The generator is never seeded from the clock: a second run draws the same cells.
  ScriptedPlatform again{kDate, {17, 0, 0, 0}};
  ScreenState secondState{again};
  SetMaskColours(secondState);
  again.Screen() = TextScreen{};
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      again.Screen().Character(column, row) = 'X';
      again.Screen().Attribute(column, row) = 0x70;
    }
  }
  DissolveScreen(secondState);
  EXPECT_EQ(again.Screen().bytes, platform.Screen().bytes);
}

}  // namespace
}  // namespace horalis::testing
