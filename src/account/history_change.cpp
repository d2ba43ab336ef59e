#include "account/history_change.h"

#include <string>

#include "account/text_file.h"
#include "common/file_services.h"

namespace horalis {
namespace {

// Thrown inside UpdateFile's change to leave the file untouched.
struct Unchanged {};

}  // namespace

bool ReplaceHistoryIfUnchanged(const ParameterHistory& read, const ParameterHistory& changed) {
  // Looked at first as every reading does, so that a file that cannot be read says so
  // before anything would be written.
  if (!AccountFileExists(kParameterHistoryFileName)) return false;
  const std::string expected = read.Encode();
  try {
    UpdateFile(kParameterHistoryFileName, expected.size() + 1, [&](const std::string& content) {
      // A history keeps every byte it was read with, filler included: the file is the one
      // the page showed only when it holds exactly these bytes.
      if (content != expected) throw Unchanged{};
      return changed.Encode();
    });
  } catch (const Unchanged&) {
    return false;
  }
  return true;
}

}  // namespace horalis
