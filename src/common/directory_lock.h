// The lock that keeps a second instance of the program out of the same data directory:
// it would overwrite the first one's saves and parameters without a word. The lock is an
// exclusive advisory lock on the directory itself, so that no extra file appears; the
// kernel drops it when the process ends, also when it is killed.
//
// A save into another directory (a data file that is a link to a file elsewhere) takes
// that directory's lock for as long as it writes there, so that it never writes where
// another running program holds the lock, and the start-up clean-up of that program never
// removes a temporary file that the save is still writing.
#pragma once

#include <sys/types.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// A save refused because the directory of the file it would write is locked by another
// running program. Nothing has been written; what the user typed is still there.
class DirectoryInUse : public std::runtime_error {
 public:
  // `fileName`: the file as the program names it (code page 437).
  explicit DirectoryInUse(std::string fileName);
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
};

// "Datei 1995.03 gesperrt: dort läuft HORALIS !" (code page 437): short enough for the
// message line of the mask.
std::string DirectoryInUseMessage(std::string_view fileName);

// The locks one save holds on the directories it writes into, other than the current one
// (the program holds that one's lock for its whole run). Released when the object ends.
class SaveLocks {
 public:
  // Locks `directory` for the save of `fileName`, unless it is the current directory or
  // already locked by this object. DirectoryInUse when another process holds its lock;
  // an IoError naming `fileName` when it cannot be opened or locked.
  void Lock(const std::string& directory, std::string_view fileName);

 private:
  std::vector<std::pair<dev_t, ino_t>> locked_;
  std::vector<UniqueFd> fds_;
};

}  // namespace horalis
