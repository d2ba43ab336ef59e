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
volatile std::sig_atomic_t gStopPending = 0;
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
  } else if (signalNumber == SIGTSTP) {
    gStopPending = 1;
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

SignalWatch::Claim::Claim() {
  if (gWatchExists.exchange(true)) throw std::logic_error("only one SignalWatch at a time");
}

SignalWatch::Claim::~Claim() {
  gWatchExists = false;
}

SignalWatch::Pipe SignalWatch::MakePipe() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) ThrowSystemError("pipe2");
  return Pipe{UniqueFd(ends[0]), UniqueFd(ends[1])};
}

SignalWatch::SignalWatch() : wake_(MakePipe()), ending_(MakePipe()) {
  gEndingSignal = 0;
  gResizePending = 0;
  gStopPending = 0;
  gWakeWrite = wake_.write.Get();
  gEndingWrite = ending_.write.Get();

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
  // No handler may write into a pipe once it is closed.
  for (std::size_t i = 0; i < kSignals.size(); ++i)
    sigaction(kSignals[i], &previous_[i], nullptr);
  gWakeWrite = -1;
  gEndingWrite = -1;
}

void SignalWatch::DrainWakeups() const {
  char buffer[64];
  while (read(wake_.read.Get(), buffer, sizeof buffer) > 0) {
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

bool SignalWatch::TakeStop() {
  if (gStopPending == 0) return false;
  gStopPending = 0;
  return true;
}

void SignalWatch::StopProcess() {
  // SIGTSTP, not SIGSTOP: the kernel would carry out a SIGSTOP even where nobody can
  // continue the process, and it would hang there for good.
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  struct sigaction ours {};
  if (sigaction(SIGTSTP, &standard, &ours) != 0) return;
  std::raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace horalis
