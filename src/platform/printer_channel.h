// The printer, named by the build setting HORALIS_PRINTER or the environment variable of
// that name (see ChosenPrinter), in one of three forms:
//   - an absolute path: a device, which must exist;
//   - a relative path: a file in the current directory, created when missing and appended to;
//   - "|command": each printout is piped into a run of the command (see PrintCommand).
// A device or file is opened when the program starts; one that cannot be opened is not
// ready, and every write tries to open it again, so that a printer switched on while the
// program waits is found. A command is ready when its run can be started; it receives the
// printout alone, without the BEL of the readiness check. Writes never hang: a
// printer that cannot take the bytes within a short time has failed.
// A device or file that is one of the program's data files (by its name, or the same file
// under another name or through a link) is never written: it is not ready.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/unique_fd.h"
#include "platform/print_command.h"

namespace horalis {

class PrinterChannel {
 public:
  explicit PrinterChannel(std::string printer, int waitMilliseconds = 5000);
  PrinterChannel(const PrinterChannel&) = delete;
  PrinterChannel& operator=(const PrinterChannel&) = delete;

  // A descriptor that becomes readable when the program has to end (-1: none): a write or
  // the end of a printout that waits gives up on it with EINTR.
  void SetInterrupt(int descriptor);

  // The readiness check before the printout called `title` (UTF-8): a device or file must
  // take one BEL; a command's run is started with the title in its environment
  // (HORALIS_PRINT_TITLE), and is ready at once while it is open. 0 when ready, otherwise
  // the error number.
  int Ready(std::string_view title);
  // 0 when every byte was taken, otherwise the error number.
  int Write(std::string_view bytes);
  // The printout is complete. A command's run ends here; a device or file has nothing to
  // do. 0 when the printer took the printout, otherwise the error number.
  int EndPrintout();
  // The printer as it was named, for an error report.
  const std::string& Name() const { return name_; }

 private:
  int Open();

  std::string name_;
  int waitMilliseconds_;
  int interrupt_ = -1;
  UniqueFd fd_;
  std::unique_ptr<PrintCommand> command_;  // set for "|command"
};

}  // namespace horalis
