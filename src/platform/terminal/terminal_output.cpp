#include "platform/terminal/terminal_output.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace horalis {

namespace {

// How long a terminal that takes no bytes may hold up one write.
constexpr int kWriteWaitMilliseconds = 1000;

}  // namespace

bool WriteToTerminal(int descriptor, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(descriptor, bytes.data() + done, bytes.size() - done);
    if (written > 0) {
      done += static_cast<std::size_t>(written);
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && errno == EAGAIN) {
      pollfd watched{descriptor, POLLOUT, 0};
      if (poll(&watched, 1, kWriteWaitMilliseconds) <= 0) return false;
    } else {
      return false;  // the terminal is gone; the input side notices and ends the program
    }
  }
  return true;
}

}  // namespace horalis
