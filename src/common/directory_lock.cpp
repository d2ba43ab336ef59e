#include "common/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/cp437.h"
#include "common/io_error.h"

namespace horalis {

std::optional<DirectoryLock> DirectoryLock::Acquire() {
  UniqueFd fd(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.Valid()) throw IoError("Sperren", ".", errno);
  if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return std::nullopt;
    throw IoError("Sperren", ".", errno);
  }
  return DirectoryLock(std::move(fd));
}

DirectoryInUse::DirectoryInUse(std::string fileName)
    : std::runtime_error(Cp437ToUtf8(DirectoryInUseMessage(fileName))),
      fileName_(std::move(fileName)) {}

std::string DirectoryInUseMessage(std::string_view fileName) {
  return "Datei " + std::string(fileName) + std::string(" gesperrt: dort läuft HORALIS !"_cp);
}

void SaveLocks::Lock(const std::string& directory, std::string_view fileName) {
  const auto fail = [fileName](int error) {
    throw IoError("Sperren", Cp437ToUtf8(fileName), error);
  };
  struct stat info {};
  struct stat current {};
  if (::stat(directory.c_str(), &info) != 0 || ::stat(".", &current) != 0) fail(errno);
  const std::pair<dev_t, ino_t> id{info.st_dev, info.st_ino};
  // A second descriptor of a directory this process has locked would be refused by the
  // lock it holds itself.
  if (id == std::pair<dev_t, ino_t>{current.st_dev, current.st_ino}) return;
  if (std::find(locked_.begin(), locked_.end(), id) != locked_.end()) return;
  UniqueFd fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.Valid()) fail(errno);
  if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) throw DirectoryInUse(std::string(fileName));
    fail(errno);
  }
  locked_.push_back(id);
  fds_.push_back(std::move(fd));
}

}  // namespace horalis
