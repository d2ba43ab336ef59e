// The command line of `horalis kommt`, `horalis geht` and `horalis status`: the command, its
// time, the day, the status and remark, the directory and the password file. Only read here;
// main acts on it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "stamp/stamp_command.h"

namespace horalis {

struct StampCommandLine {
  StampRequest request;
  std::optional<std::string> directory;     // -C: the directory to work in
  std::optional<std::string> passwordFile;  // --passwort-datei: the password's file
  bool help = false;                        // --help: the program's help, nothing else done
  // After a wrong argument: the one line for standard error, without the program's name and
  // the line end, with the command's usage. The other fields are then of no meaning.
  std::string wrong;
};

// The command an argument names: kommt, geht or status; nothing for any other.
std::optional<StampCommand> StampCommandNamed(const std::string& argument);

// Where the arguments (without the program's name) name a stamping command: first, or
// after -C DIR as in `horalis -C ~/arbeitszeit status`. Nothing when they do not: then they
// start the program.
std::optional<std::size_t> StampCommandIndex(const std::vector<std::string>& arguments);

// The arguments without the program's name, which StampCommandIndex finds a command in.
StampCommandLine ParseStampCommandLine(const std::vector<std::string>& arguments);

// "Aufruf: horalis geht [HH:MM] [-C VERZEICHNIS] ..." for the command.
std::string StampUsage(StampCommand command);

}  // namespace horalis
