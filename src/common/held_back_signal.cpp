#include "common/held_back_signal.h"

#include <pthread.h>

#include <cerrno>
#include <ctime>

namespace horalis {

HeldBackSignal::HeldBackSignal(int signal) {
  sigemptyset(&signal_);
  sigaddset(&signal_, signal);
  pthread_sigmask(SIG_BLOCK, &signal_, &previous_);
  sigset_t pending;
  sigpending(&pending);
  pendingBefore_ = sigismember(&pending, signal) == 1;
}

HeldBackSignal::~HeldBackSignal() {
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void HeldBackSignal::Discard() const {
  if (pendingBefore_) return;
  const int savedErrno = errno;
  const timespec noWait{};
  while (sigtimedwait(&signal_, nullptr, &noWait) < 0 && errno == EINTR) {
  }
  errno = savedErrno;
}

}  // namespace horalis
