#include "platform/bounded_write.h"

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <ctime>

namespace horalis {
namespace {

using Clock = std::chrono::steady_clock;

// Blocks SIGPIPE for this thread while it lives. A write into a pipe without reader then
// leaves the signal pending instead of killing the process, and Discard() takes it away
// (unless it was pending already before, from someone else).
class SigpipeHeldBack {
 public:
  SigpipeHeldBack() {
    sigemptyset(&sigpipe_);
    sigaddset(&sigpipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &sigpipe_, &previous_);
    sigset_t pending;
    sigpending(&pending);
    pendingBefore_ = sigismember(&pending, SIGPIPE) == 1;
  }
  ~SigpipeHeldBack() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  SigpipeHeldBack(const SigpipeHeldBack&) = delete;
  SigpipeHeldBack& operator=(const SigpipeHeldBack&) = delete;

  void Discard() const {
    if (pendingBefore_) return;
    const int savedErrno = errno;
    const timespec noWait{};
    while (sigtimedwait(&sigpipe_, nullptr, &noWait) < 0 && errno == EINTR) {
    }
    errno = savedErrno;
  }

 private:
  sigset_t sigpipe_{};
  sigset_t previous_{};
  bool pendingBefore_ = false;
};

}  // namespace

Polled PollWithin(int fd, short events, int milliseconds, const WaitBreaks& breaks) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  while (true) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    // poll() passes over a negative descriptor: a break that is not given is never seen.
    pollfd watched[3] = {{breaks.interrupt, POLLIN, 0}, {breaks.gone, POLLIN, 0}, {fd, events, 0}};
    const int polled =
        ::poll(watched, 3, static_cast<int>(std::clamp<long long>(left.count(), 0, INT_MAX)));
    if (polled > 0) {
      if (watched[0].revents != 0) return {0, EINTR};
      if (watched[1].revents != 0) return {0, EPIPE};
      return {watched[2].revents, 0};
    }
    if (polled == 0 || errno != EINTR) return {};
  }
}

int WriteWithin(int fd, std::string_view bytes, int waitMilliseconds, const WaitBreaks& breaks) {
  // Nothing is written for a program that has to end, nor to a reader already gone.
  if (const int broken = PollWithin(-1, 0, 0, breaks).brokenOff; broken != 0) return broken;
  const SigpipeHeldBack heldBack;
  std::size_t done = 0;
  // Set once a wait ended in an error condition rather than room: the next write names
  // the error, and if it only finds the descriptor busy again, it has failed.
  bool wokeByError = false;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      // A busy printer gets a little time; a printer that stays busy has failed.
      if (wokeByError) return EAGAIN;
      const Polled seen = PollWithin(fd, POLLOUT, waitMilliseconds, breaks);
      if (seen.brokenOff != 0) return seen.brokenOff;
      if ((seen.events & POLLOUT) != 0) continue;
      if (seen.events != 0) {
        wokeByError = true;
        continue;
      }
      return EAGAIN;
    }
    if (n < 0 && errno == EPIPE) heldBack.Discard();
    return n < 0 ? errno : EIO;
  }
  return 0;
}

}  // namespace horalis
