#include "platform/terminal/signal_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace horalis {

namespace {

// Shared with the handler, which may touch nothing else.
volatile std::sig_atomic_t gEndingSignal = 0;
volatile std::sig_atomic_t gResizePending = 0;
std::atomic<int> gWakeWrite{-1};
std::atomic<int> gEndingWrite{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the handler needs a lock-free descriptor");

std::atomic<bool> gWatchExists{false};

void WriteByte(int descriptor) {
  if (descriptor < 0) return;
  const char byte = 0;
  // A full pipe already wakes the waiter; the byte is not needed then.
  [[maybe_unused]] const ssize_t written = write(descriptor, &byte, 1);
}

extern "C" void OnSignal(int signalNumber) {
  const int savedErrno = errno;
  if (signalNumber == SIGWINCH || signalNumber == SIGCONT) {
    gResizePending = 1;
  } else if (gEndingSignal == 0) {
    gEndingSignal = signalNumber;
    WriteByte(gEndingWrite.load());
  }
  WriteByte(gWakeWrite.load());
  errno = savedErrno;
}

[[noreturn]] void ThrowSystemError(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

SignalWatch::SignalWatch() {
  if (gWatchExists.exchange(true)) throw std::logic_error("only one SignalWatch at a time");
  int descriptors[2];
  int ending[2];
  if (pipe2(descriptors, O_CLOEXEC | O_NONBLOCK) != 0) {
    gWatchExists = false;
    ThrowSystemError("pipe2");
  }
  if (pipe2(ending, O_CLOEXEC | O_NONBLOCK) != 0) {
    const int error = errno;
    close(descriptors[0]);
    close(descriptors[1]);
    gWatchExists = false;
    errno = error;
    ThrowSystemError("pipe2");
  }
  wakeRead_ = descriptors[0];
  wakeWrite_ = descriptors[1];
  endingRead_ = ending[0];
  endingWrite_ = ending[1];
  gEndingSignal = 0;
  gResizePending = 0;
  gWakeWrite = wakeWrite_;
  gEndingWrite = endingWrite_;

  struct sigaction action {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (const int signalNumber : kSignals)
    sigaddset(&action.sa_mask, signalNumber);
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    // Failure is not expected for these signals; the watch then simply misses one.
    sigaction(kSignals[i], &action, &previous_[i]);
  }
}

SignalWatch::~SignalWatch() {
  for (std::size_t i = 0; i < kSignals.size(); ++i)
    sigaction(kSignals[i], &previous_[i], nullptr);
  gWakeWrite = -1;
  gEndingWrite = -1;
  close(wakeRead_);
  close(wakeWrite_);
  close(endingRead_);
  close(endingWrite_);
  gWatchExists = false;
}

void SignalWatch::DrainWakeups() const {
  char buffer[64];
  while (read(wakeRead_, buffer, sizeof buffer) > 0) {
  }
}

int SignalWatch::EndingSignal() const {
  return gEndingSignal;
}

bool SignalWatch::TakeResize() {
  if (gResizePending == 0) return false;
  gResizePending = 0;
  return true;
}

}  // namespace horalis
