#include "fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace horalis::fuzzing {
namespace {

struct ScratchDirectory {
  std::string path;
  int fd = -1;
};

void RemoveScratchDirectory();

// Made on first use, so that a target that writes no files leaves nothing behind.
const ScratchDirectory& Scratch() {
  static const ScratchDirectory scratch = [] {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/horalis-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) Fail("cannot make the scratch directory");
    ScratchDirectory made{pattern, ::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (made.fd < 0) Fail("cannot open the scratch directory");
    return made;
  }();
  static const bool removalRegistered = std::atexit(RemoveScratchDirectory) == 0;
  if (!removalRegistered) Fail("cannot register the removal of the scratch directory");
  return scratch;
}

void RemoveScratchDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(Scratch().path, ignored);
}

}  // namespace

InScratchDirectory::InScratchDirectory()
    : previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (previous_ < 0) Fail("cannot open the current directory");
  if (::fchdir(Scratch().fd) != 0) Fail("cannot enter the scratch directory");
}

InScratchDirectory::~InScratchDirectory() {
  if (::fchdir(previous_) != 0) Fail("cannot go back to the previous directory");
  ::close(previous_);
}

void WriteFile(std::string_view name, std::span<const std::uint8_t> bytes) {
  const std::string path(name);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) Fail("cannot create " + path);
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail("cannot write " + path);
    written += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) Fail("cannot close " + path);
}

void RemoveFile(std::string_view name) {
  const std::string path(name);
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("cannot remove " + path);
}

void Fail(std::string_view what) {
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace horalis::fuzzing

// libFuzzer calls this before it reads its flags. A crash while the scratch directory is
// the current one would leave the crash file there, out of sight; unless the command line
// says where crash files go, they go to the directory the target was started in.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i) {
    const std::string_view argument = (*argv)[i];
    if (argument.starts_with("-artifact_prefix=") || argument.starts_with("-exact_artifact_path="))
      return 0;
  }
  static std::string prefix = "-artifact_prefix=" + std::filesystem::current_path().string() + "/";
  static std::vector<char*> arguments;
  arguments.assign(*argv, *argv + *argc);
  arguments.insert(arguments.begin() + 1, prefix.data());
  arguments.push_back(nullptr);
  *argc += 1;
  *argv = arguments.data();
  return 0;
}
