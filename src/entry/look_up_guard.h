// Keeps a look-up from throwing away what the user typed. Walking round the mask (Down from
// the last remark line, Up from the leave time) arrives on a date field, and the look-up
// there would fill the mask with the stored day or blank the remarks. So the mask is
// remembered after every look-up, F1 and save; a look-up is left out while the date is
// still the remembered one and the fields below it have been changed since.
#pragma once

#include "records/records_state.h"

namespace horalis {

// Remembers the mask as it stands now.
void RememberMask(RecordsState& state);

// True when a look-up now would replace what was typed for the date already looked up.
bool LookUpWouldDiscardTyping(const RecordsState& state);

}  // namespace horalis
