// A change of horalis.hst made from the history as a page read it: written only when the
// file still holds what was read, so that a history changed meanwhile (by hand, or by
// another HORALIS through a link) is never written over with an older one.
#pragma once

#include "account/parameter_history.h"

namespace horalis {

// Replaces the history file with `changed` when it still holds `read` (entry for entry,
// damaged pieces byte for byte); false, and the file left as it is, when it holds anything
// else or is not there. Read and replaced as one step under the lock of the file's
// directory. Its failures are IoErrors.
bool ReplaceHistoryIfUnchanged(const ParameterHistory& read, const ParameterHistory& changed);

}  // namespace horalis
