#include "platform/terminal/signal_watch.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <system_error>

namespace horalis {
namespace {

bool Readable(int descriptor) {
  pollfd watched = {descriptor, POLLIN, 0};
  return poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN) != 0;
}

TEST(SignalWatchTest, EndingSignalsAreNotedAndWakeThePipe) {
  for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    SignalWatch watch;
    EXPECT_EQ(watch.EndingSignal(), 0) << "signal " << signalNumber;
    EXPECT_FALSE(Readable(watch.WakeDescriptor())) << "signal " << signalNumber;
    EXPECT_FALSE(Readable(watch.EndingDescriptor())) << "signal " << signalNumber;

    ASSERT_EQ(std::raise(signalNumber), 0);
    EXPECT_EQ(watch.EndingSignal(), signalNumber);
    EXPECT_TRUE(Readable(watch.WakeDescriptor())) << "signal " << signalNumber;
    watch.DrainWakeups();
    EXPECT_FALSE(Readable(watch.WakeDescriptor())) << "signal " << signalNumber;
    EXPECT_FALSE(watch.TakeResize()) << "signal " << signalNumber;
    // The printer's waits give up on this one: it stays readable, whoever drains the other.
    EXPECT_TRUE(Readable(watch.EndingDescriptor())) << "signal " << signalNumber;
  }
}

TEST(SignalWatchTest, FirstEndingSignalIsKept) {
  SignalWatch watch;
  std::raise(SIGTERM);
  std::raise(SIGINT);
  EXPECT_EQ(watch.EndingSignal(), SIGTERM);
}

TEST(SignalWatchTest, ResizeIsTakenOnceAndDoesNotEndTheProgram) {
  // A resize, and a continuing after a stop (the screen has to be drawn in full again).
  for (const int signalNumber : {SIGWINCH, SIGCONT}) {
    SignalWatch watch;
    std::raise(signalNumber);
    std::raise(signalNumber);
    EXPECT_TRUE(Readable(watch.WakeDescriptor())) << signalNumber;
    EXPECT_FALSE(Readable(watch.EndingDescriptor())) << signalNumber;
    EXPECT_EQ(watch.EndingSignal(), 0) << signalNumber;
    EXPECT_TRUE(watch.TakeResize()) << signalNumber;
    EXPECT_FALSE(watch.TakeResize()) << signalNumber;
  }
}

TEST(SignalWatchTest, ManySignalsWithoutDrainingDoNotBlockTheHandler) {
  SignalWatch watch;
  // More than the 64 KiB a pipe holds; a handler blocking on the full pipe would hang here.
  for (int i = 0; i < 70000; ++i)
    std::raise(SIGWINCH);
  EXPECT_TRUE(watch.TakeResize());
}

extern "C" void OwnHandler(int) {}

TEST(SignalWatchTest, PreviousHandlersComeBackAndANewWatchStartsClean) {
  struct sigaction own {};
  own.sa_handler = OwnHandler;
  sigemptyset(&own.sa_mask);
  struct sigaction before {};
  ASSERT_EQ(sigaction(SIGTERM, &own, &before), 0);
  {
    SignalWatch watch;
    std::raise(SIGTERM);
    EXPECT_EQ(watch.EndingSignal(), SIGTERM);
  }
  struct sigaction after {};
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, OwnHandler);
  {
    const SignalWatch watch;
    EXPECT_EQ(watch.EndingSignal(), 0);
  }
  sigaction(SIGTERM, &before, nullptr);
}

TEST(SignalWatchTest, OnlyOneWatchAtATime) {
  const SignalWatch watch;
  EXPECT_THROW(SignalWatch second, std::logic_error);
}

// The descriptor numbers the next `count` descriptors would get, lowest first.
template <std::size_t count>
std::array<int, count> NextDescriptors() {
  std::array<int, count> next{};
  for (int& descriptor : next)
    descriptor = dup(STDERR_FILENO);
  for (const int descriptor : next)
    close(descriptor);
  return next;
}

TEST(SignalWatchTest, ASecondPipeThatCannotBeMadeLeavesNothingBehind) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers' check of the thrown exception opens a pipe of its own, for which the
  // lowered limit leaves no room; the plain build runs this test.
  GTEST_SKIP() << "needs descriptors the sanitizers take";
#endif
  // Room for the first pipe only: the second one fails with EMFILE.
  const std::array<int, 4> next = NextDescriptors<4>();
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
  rlimit lowered = before;
  lowered.rlim_cur = static_cast<rlim_t>(next[2]);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
  EXPECT_THROW(SignalWatch watch, std::system_error);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);
  // The first pipe is closed again, and the watch may be made.
  EXPECT_EQ(NextDescriptors<4>(), next);
  EXPECT_NO_THROW(SignalWatch watch);
}

}  // namespace
}  // namespace horalis
