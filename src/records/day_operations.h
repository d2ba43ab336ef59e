// The day operations of the main mask: saving a day (F2), saving a note (F4), looking up
// the stored day when the cursor reaches a date field, deleting a day (F7). Each reads the
// mask's values back from the screen and goes through the day buffer.
#pragma once

#include "records/records_state.h"

namespace horalis {

enum class SaveOutcome { kSaved, kRejected };

// Checks the mask and stores the day in its month file (creating the file if needed) and
// its times in the last-times file. A rejection stores nothing and leaves its message in
// MessageLine, for the mask to show.
SaveOutcome SaveDay(RecordsState& state);

// Like SaveDay, marked as a note ("N#", or "##" when every remark line is blank), with
// fewer status codes allowed and the last-times file left alone.
SaveOutcome SaveNote(RecordsState& state);

// Shows the day stored for the typed date, or says in MessageLine that nothing is.
void LookUpDay(RecordsState& state);

// After "Löschen ?" and J: the day's slot becomes an empty day again.
void DeleteDay(RecordsState& state);

}  // namespace horalis
