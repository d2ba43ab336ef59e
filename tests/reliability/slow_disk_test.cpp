// A save into another program's data directory (a month file that is a link there) on a
// slow disk: the save holds that directory's lock while its fsync takes seconds, so a
// program started there meanwhile is refused and cannot clean the save's temporary file
// away or save over it. Made slow with strace, which delays the save's first fsync.
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "process.h"
#include "reliability_support.h"
#include "support/temporary_directory.h"

namespace horalis::testing {
namespace {

namespace fs = std::filesystem;

constexpr char kSavePath[] = "f2-existing-month";
// The save's first fsync waits this long, in microseconds.
constexpr char kFsyncDelay[] = "2000000";

// Waits until a temporary file of a save appears in `directory`, for at most `seconds`.
bool WaitForTemporaryFile(const fs::path& directory, int watch, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!HasTemporaryFile(directory)) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd ready{watch, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left.count())) > 0) {
      char events[4096];
      [[maybe_unused]] const ssize_t n = ::read(watch, events, sizeof(events));
    }
  }
  return true;
}

std::vector<std::string> Driver(const fs::path& directory, const std::string& mode) {
  return {HORALIS_SAVE_DRIVER, directory.string(), kSavePath, mode};
}

TEST(SlowDisk, AProgramStartedWhereASaveIsWritingIsRefusedAndTheSaveGoesThrough) {
  if (const std::string why = WhyStraceCannotInject(HORALIS_STRACE); !why.empty())
    GTEST_SKIP() << why;

  TemporaryDirectory base;
  const fs::path ours = base.Path() / "A";
  const fs::path theirs = base.Path() / "B";
  for (const fs::path& directory : {ours, theirs}) {
    fs::create_directory(directory);
    const ProcessResult prepared = RunProcess(Driver(directory, "prepare"));
    ASSERT_EQ(prepared.exitCode, 0) << prepared.output;
  }
  // Our month is theirs, through a link.
  fs::remove(ours / kMonthName);
  fs::create_symlink(fs::path("..") / "B" / kMonthName, ours / kMonthName);
  const DirectoryContent theirsBefore = ContentOf(theirs);

  const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, theirs.c_str(), IN_CREATE), 0);

  ProcessResult saving;
  std::thread save([&] {
    std::vector<std::string> command = {
        HORALIS_STRACE, "-f",
        "-o",           "/dev/null",
        "-e",           "trace=fsync",
        "-e",           std::string("inject=fsync:delay_enter=") + kFsyncDelay + ":when=1"};
    const std::vector<std::string> driver = Driver(ours, "locked");
    command.insert(command.end(), driver.begin(), driver.end());
    saving = RunProcess(command, {"ASAN_OPTIONS=detect_leaks=0"});
  });
  const bool writing = WaitForTemporaryFile(theirs, watch, 20);
  ProcessResult started;
  if (writing) started = RunProcess(Driver(theirs, "locked"));
  const bool stillThere = HasTemporaryFile(theirs);
  save.join();
  ::close(watch);

  ASSERT_TRUE(writing) << "the save never began writing: " << saving.output;
  EXPECT_EQ(started.exitCode, 4) << "the program started there was not refused: " << started.output;
  EXPECT_TRUE(stillThere) << "the save's temporary file was removed while it was writing";
  EXPECT_EQ(saving.exitCode, 0) << saving.output;
  // The save went through into their month, as the same save into a file of our own does.
  const DirectoryContent theirsAfter = ContentOf(theirs);
  EXPECT_NE(theirsAfter.at(kMonthName), theirsBefore.at(kMonthName));
  EXPECT_EQ(theirsAfter.at("horalis.par"), theirsBefore.at("horalis.par"));
  EXPECT_FALSE(HasTemporaryFile(theirs));
  EXPECT_TRUE(fs::is_symlink(ours / kMonthName));
}

}  // namespace
}  // namespace horalis::testing
