// What an import would do with each day, and doing it: each day checked as F2 checks it and
// compared with the stored day; then, with --apply, every month file written in one
// crash-safe replacement, under the directory's lock.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/day_record.h"
#include "core/parameter_record.h"
#include "import/import_day.h"

namespace horalis {

enum class ImportOutcome {
  kNew,        // neu: no day stored on that date
  kSame,       // gleich: stored with the same values
  kDifferent,  // anders: a stored day or note differs (or is under another password)
  kError,      // fehler: the save's own message, or a remark too long for five lines
};

struct PlannedDay {
  ImportDay day;
  ImportOutcome outcome = ImportOutcome::kError;
  std::string message;         // kError: why; kDifferent: what differs (old and new); UTF-8
  DayRecord record;            // kNew, kSame, kDifferent: the record F2 would write
  bool otherPassword = false;  // kDifferent: the stored day is under another password
};

struct ImportPlan {
  std::vector<PlannedDay> days;
};

// Checks every day under `parameters` (the password is their current one): nothing is
// written.
ImportPlan PlanImport(const ImportInput& input, const ParameterRecord& parameters);

struct ImportApplied {
  std::vector<std::string> filesWritten;  // the month files, and horalis1.dat when written
  int daysWritten = 0;
  int daysLeftAlone = 0;  // kDifferent without --replace, or under another password
};

// Writes the plan's kNew days (and with `replace` the kDifferent ones that are not under
// another password): one replacement per month file, the last-times file as the last
// written day leaves it. A kSame day writes nothing, so that a second import rewrites no
// file. Under the directory's lock (ImportDirectoryLocked when another HORALIS holds it),
// the plan checked once more under it, so that a day saved since is not overwritten; a
// file error is an IoError.
// ApplyImport refused: another running HORALIS holds the data directory's lock. Nothing
// was written.
class ImportDirectoryLocked : public std::runtime_error {
 public:
  ImportDirectoryLocked() : std::runtime_error("Im Verzeichnis läuft HORALIS") {}
};

ImportApplied ApplyImport(const ImportPlan& plan, const ParameterRecord& parameters, bool replace);

}  // namespace horalis
