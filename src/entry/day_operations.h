// The day operations of the main mask: saving a day (F2), saving a note (F4), looking up
// the stored day when the cursor reaches a date field, deleting a day (F7). Each reads the
// mask's values back from the screen, leaves the files to the core and draws what comes
// back.
#pragma once

#include "program/program.h"

namespace horalis {

enum class SaveOutcome {
  kSaved,
  kRejected,  // the mask's values were refused; the message says why
  kLocked,    // the file is in a directory another running program holds: nothing was
              // written, and the mask stays as typed
};

// Checks the mask and stores the day in its month file (creating the file if needed) and
// its times in the last-times file. A rejection stores nothing and leaves its message in
// MessageLine, for the mask to show; so does a save refused for a locked directory.
SaveOutcome SaveDay(Program& program);

// Like SaveDay, marked as a note ("N#", or "##" when every remark line is blank), with
// fewer status codes allowed and the last-times file left alone.
SaveOutcome SaveNote(Program& program);

// Shows the day stored for the typed date, or says in MessageLine that nothing is.
void LookUpDay(Program& program);

// After "Löschen ?" and J: the day's slot becomes an empty day again. kLocked, with its
// message in MessageLine, when the month file's directory is locked by another program.
SaveOutcome DeleteDay(Program& program);

}  // namespace horalis
