#include "common/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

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

}  // namespace horalis
