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

// The report written to stderr when an IoError ends `program` (UTF-8, one line), beginning
// with the program's name: "horalis: E/A-Fehler 2 beim Öffnen von ..."
std::string IoErrorReport(const IoError& error, std::string_view program);

}  // namespace horalis
