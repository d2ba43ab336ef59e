// The printer as a character device or a file, named by the build setting HORALIS_PRINTER.
// It is opened when the program starts; a printer that cannot be opened is not ready, and
// every write tries to open it again, so that a printer switched on while the program
// waits is found. Writes never hang: a device that cannot take the bytes within a short
// time has failed.
#pragma once

#include <string>
#include <string_view>

#include "common/unique_fd.h"

namespace horalis {

class PrinterChannel {
 public:
  // A relative path names a file in the current directory, created when missing and
  // appended to; an absolute path (a device) must exist.
  explicit PrinterChannel(std::string path, int waitMilliseconds = 5000);
  PrinterChannel(const PrinterChannel&) = delete;
  PrinterChannel& operator=(const PrinterChannel&) = delete;

  // 0 when every byte was taken, otherwise the error number.
  int Write(std::string_view bytes);
  const std::string& Path() const { return path_; }

 private:
  int Open();

  std::string path_;
  int waitMilliseconds_;
  UniqueFd fd_;
};

}  // namespace horalis
