// `horalis geht` killed at each of its system calls, one run for each: under strace, which
// kills the process right before the n-th call of one system call. After every kill the
// open arrival is still in horalis.stm (the month file as before or holding the day) or the
// day is saved, never neither; and the next geht completes the day to exactly the files of
// a run without a kill.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "process.h"
#include "support/temporary_directory.h"
#include "traced_calls.h"

namespace horalis::testing {
namespace {

namespace fs = std::filesystem;

// The calls through which geht locks, reads, writes, flushes, renames and removes its files.
constexpr char kTraced[] =
    "openat,read,pwrite64,write,fsync,fdatasync,fchmod,ftruncate,flock,rename,renameat,"
    "renameat2,unlink,unlinkat,close";
constexpr std::size_t kSlotBytes = 451;
constexpr std::size_t kDaySlot = 5;  // geht saves 5 January
constexpr char kMonthFile[] = "2027.01";
constexpr char kStampFile[] = "horalis.stm";

std::string DaySlot(const std::optional<std::string>& month) {
  if (!month || month->size() < (kDaySlot + 1) * kSlotBytes) return "<no slot>";
  return month->substr(kDaySlot * kSlotBytes, kSlotBytes);
}

class StampGehtKilled : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (const std::string why = WhyStraceCannotInject(HORALIS_STRACE); !why.empty())
      GTEST_SKIP() << why;
  }

  fs::path Prepared(const std::string& name) {
    fs::path directory = base_.Path() / name;
    fs::create_directory(directory);
    const ProcessResult prepared =
        RunProcess({HORALIS_STAMP_DRIVER, directory.string(), "prepare", GetParam()});
    EXPECT_EQ(prepared.exitCode, 0) << prepared.output;
    return directory;
  }

  static std::vector<std::string> Traced(const fs::path& directory, const fs::path& log,
                                         const std::vector<std::string>& options) {
    return TracedCommand(HORALIS_STRACE, log, options, HORALIS_STAMP_DRIVER, directory, "geht");
  }

  TemporaryDirectory base_;
};

TEST_P(StampGehtKilled, LeavesTheOpenArrivalOrTheSavedDayNeverNeither) {
  const fs::path clean = Prepared("clean");
  const Content before = ContentOf(clean);
  ASSERT_TRUE(FileIn(before, kStampFile));
  const fs::path cleanLog = base_.Path() / "clean.log";
  // LeakSanitizer cannot work in a traced process.
  const std::vector<std::string> noLeakCheck = {"ASAN_OPTIONS=detect_leaks=0"};
  const ProcessResult cleanRun =
      RunProcess(Traced(clean, cleanLog, {"-e", std::string("trace=") + kTraced}), noLeakCheck);
  ASSERT_EQ(cleanRun.exitCode, 0) << cleanRun.output;
  const Content after = ContentOf(clean);
  ASSERT_FALSE(FileIn(after, kStampFile));
  ASSERT_TRUE(FileIn(after, kMonthFile));
  ASSERT_NE(DaySlot(FileIn(after, kMonthFile)), DaySlot(FileIn(before, kMonthFile)));
  const std::vector<Call> calls = CallsOnTheDirectory(ReadText(cleanLog), clean.string());
  ASSERT_FALSE(calls.empty());

  int kills = 0;
  int arrivalsLeft = 0;
  for (const Call& call : calls) {
    SCOPED_TRACE("killed before " + call.text);
    const fs::path directory = Prepared("run-" + std::to_string(++kills));
    const std::string kill =
        "inject=" + call.syscall + ":signal=KILL:when=" + std::to_string(call.number);
    const ProcessResult run = RunProcess(
        Traced(directory, base_.Path() / "run.log", {"-e", "trace=" + call.syscall, "-e", kill}),
        noLeakCheck);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 128 + SIGKILL) << run.output;

    const Content now = ContentOf(directory);
    const std::optional<std::string> month = FileIn(now, kMonthFile);
    if (const std::optional<std::string> open = FileIn(now, kStampFile)) {
      ++arrivalsLeft;
      EXPECT_EQ(open, FileIn(before, kStampFile)) << "the open arrival changed";
      EXPECT_TRUE(month == FileIn(before, kMonthFile) ||
                  DaySlot(month) == DaySlot(FileIn(after, kMonthFile)))
          << "the month file is neither as before nor holds the day";
    } else {
      EXPECT_EQ(month, FileIn(after, kMonthFile)) << "the open arrival is gone, the day unsaved";
    }
    for (const char* name : {"horalis1.dat", "horalis.par"}) {
      const std::optional<std::string> file = FileIn(now, name);
      EXPECT_TRUE(file == FileIn(before, name) || file == FileIn(after, name)) << name;
    }

    // The next geht finishes the day, whatever the kill left.
    const ProcessResult again = RunProcess({HORALIS_STAMP_DRIVER, directory.string(), "again"});
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(ContentOf(directory), after) << "the next geht did not complete the day";
  }
  std::cout << GetParam() << ": " << kills << " kills, " << arrivalsLeft
            << " left the open arrival, " << kills - arrivalsLeft << " the saved day\n";
}

INSTANTIATE_TEST_SUITE_P(MonthFile, StampGehtKilled, ::testing::Values("new", "there"));

}  // namespace
}  // namespace horalis::testing
