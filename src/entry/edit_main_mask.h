// The editor of the main mask: the highlighted field moves through the 11 fields, keys
// are typed straight into the screen cells, and the function keys run the operations.
#pragma once

#include "records/records_state.h"

namespace horalis {

// Runs the mask until F10 and sets MaskResult (999: end the program, 2: start afresh
// because the save asked for with F10 was rejected).
void EditMainMask(RecordsState& state);

// Checks the status field when the cursor leaves it up or down; runs the direct entry of
// overtime for status 8. May change FieldNumber and LastKey.
void LeaveStatusField(RecordsState& state);

}  // namespace horalis
