// Thrown at a wait point (KeyPressed, ReadKey, WaitForInput, Delay) when the program has
// to end there: a terminating signal arrived, or the terminal went away. Wait points are
// never inside a file write, so the end is always between two operations.
#pragma once

#include <stdexcept>
#include <string>

namespace horalis {

class ProgramInterrupted : public std::runtime_error {
 public:
  ProgramInterrupted(const std::string& reason, int exitCode)
      : std::runtime_error(reason), exitCode_(exitCode) {}
  int ExitCode() const { return exitCode_; }

 private:
  int exitCode_;
};

}  // namespace horalis
