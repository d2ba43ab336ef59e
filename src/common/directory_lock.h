// The lock that keeps a second instance of the program out of the same data directory:
// it would overwrite the first one's saves and parameters without a word. The lock is an
// exclusive advisory lock on the directory itself, so that no extra file appears; the
// kernel drops it when the process ends, also when it is killed.
#pragma once

#include <optional>
#include <utility>

#include "common/unique_fd.h"

namespace horalis {

class DirectoryLock {
 public:
  // Locks the current directory; nothing when another process holds the lock already.
  // Any other failure is an IoError.
  static std::optional<DirectoryLock> Acquire();

  DirectoryLock(DirectoryLock&&) noexcept = default;
  DirectoryLock& operator=(DirectoryLock&&) = delete;

 private:
  explicit DirectoryLock(UniqueFd fd) : fd_(std::move(fd)) {}
  UniqueFd fd_;  // the kernel holds the lock while it is open
};

}  // namespace horalis
