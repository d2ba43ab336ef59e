// An import of two months applied and killed at each of its system calls, one run for
// each: under strace, which kills the process right before the n-th call of one system
// call. After every kill each month file is whole: as before, or with all of its imported
// days; and the import run again afterwards gives the month files of a run without a kill.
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

// The calls through which the import locks, reads, writes, flushes, renames and removes
// its files.
constexpr char kTraced[] =
    "openat,read,pwrite64,write,fsync,fdatasync,fchmod,ftruncate,flock,rename,renameat,"
    "renameat2,unlink,unlinkat,close";

const std::vector<std::string> kNoLeakCheck = {"ASAN_OPTIONS=detect_leaks=0"};

class ImportApplyKilled : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = WhyStraceCannotInject(HORALIS_STRACE); !why.empty())
      GTEST_SKIP() << why;
  }

  fs::path Prepared(const std::string& name) {
    fs::path directory = base_.Path() / name;
    fs::create_directory(directory);
    const ProcessResult prepared =
        RunProcess({HORALIS_IMPORT_DRIVER, directory.string(), "prepare"});
    EXPECT_EQ(prepared.exitCode, 0) << prepared.output;
    return directory;
  }

  static std::vector<std::string> Traced(const fs::path& directory, const fs::path& log,
                                         const std::vector<std::string>& options) {
    return TracedCommand(HORALIS_STRACE, log, options, HORALIS_IMPORT_DRIVER, directory, "apply");
  }

  TemporaryDirectory base_;
};

TEST_F(ImportApplyKilled, LeavesEveryMonthFileAsBeforeOrWithAllItsDays) {
  const fs::path clean = Prepared("clean");
  const Content before = ContentOf(clean);
  const fs::path cleanLog = base_.Path() / "clean.log";
  const ProcessResult cleanRun =
      RunProcess(Traced(clean, cleanLog, {"-e", std::string("trace=") + kTraced}), kNoLeakCheck);
  ASSERT_EQ(cleanRun.exitCode, 0) << cleanRun.output;
  const Content after = ContentOf(clean);
  for (const char* name : {"2027.01", "2027.02", "horalis1.dat"})
    ASSERT_NE(FileIn(after, name), FileIn(before, name)) << name;
  const std::vector<Call> calls = CallsOnTheDirectory(ReadText(cleanLog), clean.string());
  ASSERT_FALSE(calls.empty());

  int kills = 0;
  for (const Call& call : calls) {
    SCOPED_TRACE("killed before " + call.text);
    const fs::path directory = Prepared("run-" + std::to_string(++kills));
    const std::string kill =
        "inject=" + call.syscall + ":signal=KILL:when=" + std::to_string(call.number);
    const ProcessResult run = RunProcess(
        Traced(directory, base_.Path() / "run.log", {"-e", "trace=" + call.syscall, "-e", kill}),
        kNoLeakCheck);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 128 + SIGKILL) << run.output;

    const Content now = ContentOf(directory);
    for (const char* name : {"2027.01", "2027.02", "horalis1.dat", "horalis.par"}) {
      const std::optional<std::string> file = FileIn(now, name);
      EXPECT_TRUE(file == FileIn(before, name) || file == FileIn(after, name))
          << name << " is neither as before nor as the import leaves it";
    }
    // The import run again writes the month files the kill left undone. The last-times
    // file is written only with a day, so a kill after the last month file leaves it as
    // before.
    const ProcessResult again = RunProcess({HORALIS_IMPORT_DRIVER, directory.string(), "apply"});
    EXPECT_EQ(again.exitCode, 0) << again.output;
    Content completed = ContentOf(directory);
    const std::optional<std::string> lastTimes = FileIn(completed, "horalis1.dat");
    EXPECT_TRUE(lastTimes == FileIn(before, "horalis1.dat") ||
                lastTimes == FileIn(after, "horalis1.dat"));
    completed["horalis1.dat"] = *FileIn(after, "horalis1.dat");
    EXPECT_TRUE(completed == after) << "the next import did not complete the month files";
  }
  std::cout << kills << " kills\n";
}

}  // namespace
}  // namespace horalis::testing
