// The command line of horalis: -C DIR, --help, --version. Only read here; main acts on it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace horalis {

// The exit code of a wrong argument and of a directory that cannot be entered.
inline constexpr int kUsageExitCode = 2;

struct CommandLine {
  std::optional<std::string> directory;  // -C: the directory to work in
  // After --help or --version: the text for standard output, and nothing else is done.
  std::string answer;
  // After a wrong argument: the one line for standard error, without the program's name
  // and the line end. The other fields are then empty.
  std::string wrong;
};

// The arguments without the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The answers to --help and --version.
std::string CommandLineHelp();
std::string CommandLineVersion();

}  // namespace horalis
