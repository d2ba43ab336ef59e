// Keeps a look-up from throwing away what the user typed. Walking round the mask (Down from
// the last remark line, Up from the leave time) arrives on a date field, and the look-up
// there would fill the mask with the stored day or blank the remarks. So the mask is
// remembered after every look-up, F1 and save; a look-up is left out while the date is
// still the remembered one and the fields below it have been changed since.
#pragma once

#include <optional>
#include <string>

#include "screen/screen_state.h"

namespace horalis {

// What the main mask showed at one moment: its date fields, and the cells of the fields
// below them (times, status, overtime, remarks).
struct MaskSnapshot {
  std::string date;
  std::string dayFields;
};

// The mask as it stands now, to be remembered.
MaskSnapshot TakeSnapshot(const ScreenState& state);

// True when a look-up now would replace what was typed for the date of `lookedUp`.
bool LookUpWouldDiscardTyping(const ScreenState& state,
                              const std::optional<MaskSnapshot>& lookedUp);

}  // namespace horalis
