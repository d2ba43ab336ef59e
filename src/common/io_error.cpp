#include "common/io_error.h"

#include <cstring>

namespace horalis {
namespace {

std::string Describe(int errorNumber) {
  if (errorNumber == kErrorReadPastEnd) return "Datei kürzer als erwartet";
  return std::strerror(errorNumber);
}

}  // namespace

IoError::IoError(std::string operation, std::string fileName, int errorNumber)
    : std::runtime_error(operation + " " + fileName + ": " + std::to_string(errorNumber)),
      operation_(std::move(operation)),
      fileName_(std::move(fileName)),
      errorNumber_(errorNumber) {}

std::string IoErrorReport(const IoError& error, std::string_view program) {
  return std::string(program) + ": E/A-Fehler " + std::to_string(error.ErrorNumber()) + " beim " +
         error.Operation() + " von \"" + error.FileName() + "\" (" + Describe(error.ErrorNumber()) +
         ")";
}

}  // namespace horalis
