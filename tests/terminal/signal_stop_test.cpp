// The stop of SignalWatch in a child process: carried out where a shell could continue
// the process, dropped where none could.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/terminal/signal_watch.h"

namespace horalis {
namespace {

// In the child: a Ctrl-Z is noted, the stop carried out, and afterwards the watch's own
// handler is back (a second SIGTSTP is noted, not a stop). Exit code 0 when all of it holds.
[[noreturn]] void StopInChild() {
  int failures = 0;
  {
    SignalWatch watch;
    std::raise(SIGTSTP);
    if (!watch.TakeStop()) ++failures;
    if (watch.TakeStop()) ++failures;
    watch.StopProcess();
    std::raise(SIGTSTP);
    if (!watch.TakeStop()) ++failures;
  }
  _exit(failures);
}

TEST(SignalStopTest, StopsWhereAShellCanContinueAndRunsOnAfterwards) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A process group of its own, whose parent is in another group of the session: a
    // shell with job control starts a job so.
    setpgid(0, 0);
    StopInChild();
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
  ASSERT_TRUE(WIFSTOPPED(status)) << "status " << status;
  EXPECT_EQ(WSTOPSIG(status), SIGTSTP);
  ASSERT_EQ(kill(child, SIGCONT), 0);
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(SignalStopTest, AStopThatNobodyCouldContinueIsDroppedAndTheProgramRunsOn) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A session of its own: its process group is orphaned, as under `xterm -e` or a
    // desktop launcher, and the kernel drops the stop.
    setsid();
    StopInChild();
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
  if (WIFSTOPPED(status)) {
    kill(child, SIGKILL);  // it would hang there for good
    waitpid(child, nullptr, 0);
    FAIL() << "the child was stopped where nobody could continue it";
  }
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace horalis
