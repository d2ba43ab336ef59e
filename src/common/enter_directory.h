// The option -C of both programs: work in another directory as if started there.
#pragma once

#include <optional>
#include <string>

namespace horalis {

// Makes `path` the current directory. Nothing when that worked; otherwise why not, as one
// sentence without the program's name, for standard error.
std::optional<std::string> EnterDirectory(const std::string& path);

}  // namespace horalis
