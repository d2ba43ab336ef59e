#include "platform/printer_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace horalis {

PrinterChannel::PrinterChannel(std::string path, int waitMilliseconds)
    : path_(std::move(path)), waitMilliseconds_(waitMilliseconds) {
  Open();
}

int PrinterChannel::Open() {
  if (fd_.Valid()) return 0;
  int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  if (!path_.starts_with('/')) flags |= O_CREAT;
  fd_ = UniqueFd(::open(path_.c_str(), flags, 0600));
  return fd_.Valid() ? 0 : errno;
}

int PrinterChannel::Write(std::string_view bytes) {
  if (const int error = Open(); error != 0) return error;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_.Get(), bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      // A busy device gets a little time; a printer that stays busy has failed.
      pollfd ready{fd_.Get(), POLLOUT, 0};
      const int polled = ::poll(&ready, 1, waitMilliseconds_);
      if (polled > 0 && (ready.revents & POLLOUT) != 0) continue;
      return EAGAIN;
    }
    const int error = n < 0 ? errno : EIO;
    // A printer switched off goes away with its descriptor; the next write opens it anew.
    fd_.Reset();
    return error;
  }
  return 0;
}

}  // namespace horalis
