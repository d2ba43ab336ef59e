#include "platform/bounded_write.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>

#include "common/held_back_signal.h"

namespace horalis {
namespace {

using Clock = std::chrono::steady_clock;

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
  // A reader gone (SIGPIPE) or a printer file grown past the file-size limit (SIGXFSZ) is
  // the write's error number, never the end of the program.
  const HeldBackSignal pipeSignal(SIGPIPE);
  const HeldBackSignal fileSizeSignal(SIGXFSZ);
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
    if (n < 0 && errno == EPIPE) pipeSignal.Discard();
    if (n < 0 && errno == EFBIG) fileSizeSignal.Discard();
    return n < 0 ? errno : EIO;
  }
  return 0;
}

}  // namespace horalis
