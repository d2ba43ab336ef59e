// The faults an account file can have in the data directory (a directory or a FIFO in its
// place, a file without read permission, a file one byte over its limit), made for the
// tests of the account screen, and what they need to compare a directory before and after.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace horalis::testing {

struct FileFault {
  const char* what;
  // The message's words for it: "ist ein Verzeichnis".
  const char* said;
  // Puts the fault in the place of `name`, whose content is `content` where the fault keeps
  // one.
  std::function<void(const std::string& name, const std::string& content)> make;
  // Root reads every file: the fault holds only for another user.
  bool unprivileged = false;
};

// The four faults, in this order: a directory, a FIFO, without read permission, one byte
// over the limit.
const std::vector<FileFault>& FileFaults();

// The message that names the fault of the file: "Die Datei horalis.kto ist ein Verzeichnis !"
std::string FaultMessage(const std::string& file, const FileFault& fault);

// Runs `check` (a scenario and its expectations) where `fault` holds: as user 65534 in a
// child process when the fault rests on permissions and this is root; here otherwise. The
// child's failures are printed where it found them, and fail the test here too.
void WhereTheFaultHolds(const FileFault& fault, const std::function<void()>& check);

// Each entry of the current directory: its kind, inode, mode and size, and the content of a
// regular file that can be read. Equal before and after: nothing was written, replaced or
// left behind.
std::map<std::string, std::string> DirectoryEntries();

}  // namespace horalis::testing
