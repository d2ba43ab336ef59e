// Which file a replacement writes when the name is a symbolic link: the file at the end of
// the link chain, so that data kept on another disk behind a link stays there and the link
// stays a link.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace horalis {

struct ReplaceTarget {
  std::string path;       // the file to replace: the name itself, or where its links lead
  std::string directory;  // the directory it is in ("." for the current one)
  std::string fileName;   // its name in that directory
  bool exists = false;
  struct stat info {};  // its status, when it exists
};

// Follows `diskName` through its links (a relative link is relative to the directory of the
// link). A link whose target does not exist leads to that target, which the replacement
// creates, as a write through the link would. A chain longer than the kernel follows is a
// loop: IoError ELOOP, as is any other failure to read a link or the status, naming `name`.
ReplaceTarget FindReplaceTarget(std::string_view name, const std::string& diskName);

}  // namespace horalis
