// The program draws on standard output and reads keys without echo from standard input; a
// redirection of either would send the screen into a file or show the password in clear.
#pragma once

#include <optional>
#include <string>

namespace horalis {

// Why the program cannot start on its standard streams (German, for stderr); nothing when
// input and output are both terminals.
std::optional<std::string> MissingTerminal();

}  // namespace horalis
