#include "common/enter_directory.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace horalis {

std::optional<std::string> EnterDirectory(const std::string& path) {
  if (::chdir(path.c_str()) == 0) return std::nullopt;
  return "In das Verzeichnis \"" + path + "\" kann nicht gewechselt werden (" +
         std::strerror(errno) + ").";
}

}  // namespace horalis
