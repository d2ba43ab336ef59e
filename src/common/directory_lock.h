// The lock that keeps a second instance of the program out of the same data directory:
// it would overwrite the first one's saves and parameters without a word. The lock is an
// exclusive advisory lock on the directory itself, so that no extra file appears; the
// kernel drops it when the process ends, also when it is killed.
#pragma once

#include <optional>

namespace horalis {

class DirectoryLock {
 public:
  // Locks the current directory; nothing when another process holds the lock already.
  // Any other failure is an IoError.
  static std::optional<DirectoryLock> Acquire();

  DirectoryLock(DirectoryLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  DirectoryLock& operator=(DirectoryLock&&) = delete;
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  ~DirectoryLock();

 private:
  explicit DirectoryLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace horalis
