// For the tests that kill a driver under strace at each of its system calls: the calls of
// a clean run's trace that work on the data directory, and the files a run leaves there.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace horalis::testing {

using Content = std::map<std::string, std::string>;

// The regular files of the directory; `temporary` gets the names of hidden ones, which a
// kill in the middle of a crash-safe replacement leaves for the next start to remove.
Content ContentOf(const std::filesystem::path& directory,
                  std::vector<std::string>* temporary = nullptr);

std::optional<std::string> FileIn(const Content& content, const std::string& name);

struct Call {
  std::string syscall;
  int number = 0;  // among the calls of its system call, as strace's `when` counts
  std::string text;
};

// The calls of the trace (strace -f -y) that work on the data directory: on a descriptor
// of it or one of its files, or on a name in it; the loader's and the runtime's calls on
// absolute paths are left out.
std::vector<Call> CallsOnTheDirectory(const std::string& log, const std::string& directory);

std::string ReadText(const std::filesystem::path& path);

// `strace -f -y -o LOG OPTIONS... DRIVER DIRECTORY MODE`: a driver's run in `directory`
// traced (and, with options such as -e inject=..., killed) into `log`.
std::vector<std::string> TracedCommand(const std::string& strace, const std::filesystem::path& log,
                                       const std::vector<std::string>& options,
                                       const std::string& driver,
                                       const std::filesystem::path& directory,
                                       const std::string& mode);

}  // namespace horalis::testing
