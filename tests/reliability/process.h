// Starting a program from a test: its exit code and what it wrote, with a time limit, so
// that a run that hangs fails the test instead of blocking it.
#pragma once

#include <string>
#include <vector>

namespace horalis::testing {

struct ProcessResult {
  int exitCode = -1;   // the exit code, or 128 + the signal that ended it
  std::string output;  // stdout and stderr together
  bool timedOut = false;
};

// Runs `arguments` (the first is the program's path) with `extraEnvironment` ("NAME=value")
// added, and ends it after `seconds`.
ProcessResult RunProcess(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& extraEnvironment = {}, int seconds = 60);

// Why strace (at `strace`, empty when it was not found) cannot inject into system calls
// here: not installed, or no permission to trace. Empty when it can.
std::string WhyStraceCannotInject(const std::string& strace);

}  // namespace horalis::testing
