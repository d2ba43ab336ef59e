// The one place where the terminal backend blocks: poll() on the keyboard input and on
// the wake-up pipe of the signal handlers, so a waiting program uses no CPU.
#pragma once

namespace horalis {

struct Readiness {
  bool input = false;   // bytes are waiting on the input
  bool wakeup = false;  // the wake-up descriptor is readable
  bool hangup = false;  // the input has ended or failed and will never give a byte again
};

// Waits up to `timeoutMilliseconds` (-1: without limit) for either descriptor. All fields
// false: the time ran out or a signal interrupted the wait.
Readiness WaitForReadable(int inputDescriptor, int wakeDescriptor, int timeoutMilliseconds);

}  // namespace horalis
