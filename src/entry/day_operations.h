// The day operations of the main mask: saving a day (F2), saving a note (F4), looking up
// the stored day when the cursor reaches a date field, deleting a day (F7). Each reads the
// mask's values back from the screen, leaves the files to the core, draws what comes back
// and returns the message for the mask's message line.
#pragma once

#include <string>

#include "program/program.h"

namespace horalis {

enum class SaveOutcome {
  kSaved,
  kRejected,  // the mask's values were refused; the message says why
  kLocked,    // the file is in a directory another running program holds: nothing was
              // written, and the mask stays as typed
};

// What a save, a note or a deletion from the mask came to, with the message that says why when it
// was rejected or refused (empty otherwise).
struct MaskSaveResult {
  SaveOutcome outcome = SaveOutcome::kSaved;
  std::string message;
};

// Checks the mask and stores the day in its month file (creating the file if needed) and
// its times in the last-times file. A rejection stores nothing and returns its message, for
// the mask to show; so does a save refused for a locked directory.
MaskSaveResult SaveDay(Program& program);

// Like SaveDay, marked as a note ("N#", or "##" when every remark line is blank), with
// fewer status codes allowed and the last-times file left alone.
MaskSaveResult SaveNote(Program& program);

// Shows the day stored for the typed date and returns the message line: what the look-up
// has to say (nothing is stored, the file cannot be read, ...), or 52 blanks.
std::string LookUpDay(Program& program);

// Asks "Löschen ?"; after J the day's slot becomes an empty day again. kLocked, with its
// message, when the month file's directory is locked by another program.
MaskSaveResult DeleteDay(Program& program);

}  // namespace horalis
