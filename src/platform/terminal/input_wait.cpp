#include "platform/terminal/input_wait.h"

#include <poll.h>
#include <sys/ioctl.h>

#include <cerrno>

namespace horalis {

Readiness WaitForReadable(int inputDescriptor, int wakeDescriptor, int timeoutMilliseconds) {
  pollfd descriptors[2] = {{inputDescriptor, POLLIN, 0}, {wakeDescriptor, POLLIN, 0}};
  Readiness readiness;
  const int ready = poll(descriptors, 2, timeoutMilliseconds);
  if (ready < 0) {
    // Anything but a signal means poll cannot watch the input; waiting again would spin.
    if (errno != EINTR) readiness.hangup = true;
    return readiness;
  }
  if (ready == 0) return readiness;
  readiness.wakeup = (descriptors[1].revents & POLLIN) != 0;
  const short events = descriptors[0].revents;
  if ((events & (POLLERR | POLLNVAL)) != 0) {
    readiness.hangup = true;
  } else if ((events & (POLLIN | POLLHUP)) != 0) {
    // Readable with nothing to read is the end of the input; bytes still waiting are handed
    // out first, even after a hangup. An input that cannot count its bytes (not a terminal
    // or pipe) counts as readable unless it hung up; the read then tells.
    int pending = 0;
    const bool counted = ioctl(inputDescriptor, FIONREAD, &pending) == 0;
    const bool ended = counted ? pending == 0 : (events & POLLHUP) != 0;
    readiness.hangup = ended;
    readiness.input = !ended;
  }
  return readiness;
}

}  // namespace horalis
