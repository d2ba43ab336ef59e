/*
 * Creates a uniquely named directory under the system's temporary path and makes it the current
 * one; the destructor goes back to the previous directory and deletes the new one with its
 * contents. The current directory belongs to the whole process, so objects that overlap must be
 * destroyed in reverse order of creation.
 */
#include "support/temporary_directory.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace horalis::testing {

TemporaryDirectory::TemporaryDirectory() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "horalis-test-XXXXXX").string();
  // mkdtemp writes the final name over the X characters in place, so path_ can be set only after
  // it succeeds.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  std::filesystem::current_path(path_);
}

TemporaryDirectory::~TemporaryDirectory() {
  // The overloads taking an error code report failure without throwing, as an exception leaving a
  // destructor would end the program.
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  // Tests may leave read-only entries behind; make everything removable first.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // Access is added before the iterator moves on, so it can then enter a directory that was
    // closed to it. With nofollow, a symbolic link's target outside the tree keeps its
    // permissions.
    std::filesystem::permissions(
        it->path(), std::filesystem::perms::owner_all,
        std::filesystem::perm_options::add | std::filesystem::perm_options::nofollow, ignored);
  }
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace horalis::testing
