// The one error every failed file or printer operation throws. Only main catches it: the
// program ends with the report, the terminal restored, and a non-zero exit code.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace horalis {

// Error number of a read that found the file shorter than the record asked for. The
// operating system has no number for it; this is the number the original run time gave.
inline constexpr int kErrorReadPastEnd = 100;

class IoError : public std::runtime_error {
 public:
  // `fileName` in UTF-8, as the file is named on the disk.
  IoError(std::string operation, std::string fileName, int errorNumber);

  const std::string& Operation() const { return operation_; }
  const std::string& FileName() const { return fileName_; }
  int ErrorNumber() const { return errorNumber_; }

 private:
  std::string operation_;
  std::string fileName_;
  int errorNumber_;
};

// A failure after a change of several files was committed: its journal is on the disk, so
// the change is no longer refused but completed at the next start of the program. It ends
// the program as every IoError does; a caller that refuses a change and goes on for some
// file faults must never take this one for such a refusal.
class CommittedChangeError : public IoError {
 public:
  using IoError::IoError;
};

// The report written to stderr when an IoError ends `program` (UTF-8, one line), beginning
// with the program's name: "horalis: E/A-Fehler 2 beim Öffnen von ..."
std::string IoErrorReport(const IoError& error, std::string_view program);

}  // namespace horalis
