// What kommt and geht need before they read or write a day: the directory's lock, a change
// of the parameters that a crash interrupted completed, horalis.par there and the password
// that opens it.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "common/directory_lock.h"
#include "stamp/stamp_command.h"

namespace horalis {

struct StampAccess {
  DirectoryLock lock;    // held while the command reads and writes
  std::string password;  // the current password of horalis.par, stored with the day
};

// The access, or the refusal that says why there is none; nothing was written then.
std::variant<StampAccess, StampResult> OpenForStamping(const StampEnvironment& environment);

// A refusal: exit code 1 and the message, "horalis: " before it and a line end after it.
StampResult Refusal(const std::string& message);

}  // namespace horalis
