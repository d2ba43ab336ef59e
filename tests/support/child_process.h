// Runs a built program as a child process in the current directory, with a prepared
// standard input (a pipe, never a terminal), and collects what it wrote.
#pragma once

#include <string>
#include <vector>

namespace horalis::testing {

struct ChildProcess {
  int exitCode = -1;   // the exit code, or 128 + the signal that ended it
  std::string output;  // standard output
  std::string errors;  // standard error
};

// The path of the program, the arguments without the program name; `input` is all of
// standard input.
ChildProcess RunChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& input);

}  // namespace horalis::testing
