// The password of --passwort-datei, for a desktop shortcut or a login script: the first line
// of a file that only its owner can read. A file that anyone else could read or change, a
// symbolic link (which could be turned to another file) or anything but a regular file is
// refused and never read.
#pragma once

#include <optional>
#include <string>

namespace horalis {

struct PasswordFromFile {
  std::optional<std::string> password;  // the entry, as typing the line would give it
  std::string refusal;                  // otherwise why not: one sentence, UTF-8
};

// The file must be a regular file of the effective user, with no permission for its group
// or others (mode 0600 or stricter); its first line holds at most five characters.
PasswordFromFile ReadPasswordFile(const std::string& path);

}  // namespace horalis
