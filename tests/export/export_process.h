// Runs horalis-export as a child process in the current directory, with a prepared
// standard input (a pipe, never a terminal), and collects what it wrote.
#pragma once

#include <string>
#include <vector>

namespace horalis::testing {

struct ExportProcess {
  int exitCode = -1;   // the exit code, or 128 + the signal that ended it
  std::string output;  // standard output
  std::string errors;  // standard error
};

// The arguments without the program name; `input` is all of standard input.
ExportProcess RunExportProgram(const std::vector<std::string>& arguments, const std::string& input);

}  // namespace horalis::testing
