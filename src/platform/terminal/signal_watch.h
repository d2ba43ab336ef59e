// Catches the signals that end the program (SIGINT, SIGTERM, SIGHUP, SIGQUIT), the window
// size signal (SIGWINCH), the request to stop (SIGTSTP: Ctrl-Z) and the continuing after
// a stop (SIGCONT: the screen has to be drawn anew, as after a resize). The handlers only
// note the signal and write a byte into a pipe, so that a wait in poll() wakes up; the
// program reacts at its next wait point: it gives the terminal back before it stops
// (StopProcess) and takes it again afterwards. An ending signal also writes into a
// second pipe, which is never emptied: a wait that must give up only on an ending signal
// (the printer's) watches that one.
// Only one watch can exist at a time: the handlers are process-wide.
#pragma once

#include <array>
#include <csignal>

#include "common/unique_fd.h"

namespace horalis {

class SignalWatch {
 public:
  // Creates the pipes and installs the handlers; throws std::system_error when it cannot.
  SignalWatch();
  // Puts back the handlers that were there before; then the pipes are closed.
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // The read end of the pipe, readable after any watched signal.
  int WakeDescriptor() const { return wake_.read.Get(); }
  // Empties the pipe after a wake-up.
  void DrainWakeups() const;
  // Readable from the first ending signal on, for good.
  int EndingDescriptor() const { return ending_.read.Get(); }

  // The first ending signal that arrived, 0 while none has.
  int EndingSignal() const;
  // True once for each burst of window size changes (or continuings after a stop).
  bool TakeResize();
  // True once for each burst of requests to stop.
  bool TakeStop();

  // Stops the process as SIGTSTP's default action does, and returns once it runs again.
  // The kernel drops that stop for a process that no shell could continue (its process
  // group is orphaned, as under `xterm -e` or a desktop launcher): then it returns at once.
  void StopProcess();

 private:
  static constexpr std::array<int, 7> kSignals = {SIGINT,   SIGTERM, SIGHUP, SIGQUIT,
                                                  SIGWINCH, SIGCONT, SIGTSTP};

  // The one watch there may be: claimed before anything else is made and given back after
  // everything else has gone, also when the constructor fails.
  class Claim {
   public:
    Claim();
    ~Claim();
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
  };

  struct Pipe {
    UniqueFd read;
    UniqueFd write;
  };
  // A pipe that never blocks and is not inherited by a child.
  static Pipe MakePipe();

  Claim claim_;
  Pipe wake_;
  Pipe ending_;
  std::array<struct sigaction, kSignals.size()> previous_{};
};

}  // namespace horalis
