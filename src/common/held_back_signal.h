// Holds a signal back while a system call that may raise it runs, so that the call's error
// number tells what went wrong instead of the signal ending the process: SIGXFSZ for a
// write beyond the file-size limit (EFBIG), SIGPIPE for a pipe whose reader has gone
// (EPIPE). Neither may end the program in the middle of a save or a printout.
#pragma once

#include <csignal>

namespace horalis {

class HeldBackSignal {
 public:
  // Blocks `signal` for this thread while the object lives.
  explicit HeldBackSignal(int signal);
  // Puts the old signal mask back.
  ~HeldBackSignal();
  HeldBackSignal(const HeldBackSignal&) = delete;
  HeldBackSignal& operator=(const HeldBackSignal&) = delete;

  // Takes away the signal that the failed call left pending, so that it is not delivered
  // when the mask is put back; one that was pending already before, from someone else,
  // stays. errno is kept.
  void Discard() const;

 private:
  sigset_t signal_{};
  sigset_t previous_{};
  bool pendingBefore_ = false;
};

}  // namespace horalis
