#include "platform/terminal/signal_watch.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <csignal>
#include <stdexcept>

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

}  // namespace
}  // namespace horalis
