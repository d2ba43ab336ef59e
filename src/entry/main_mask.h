// The main mask: the day-entry screen with its 11 fields, header, frame, labels and key
// bar; the status legend shown while the status field is active; the help line of the
// active field. The mask keeps no copy of the typed values: the day operations read them
// back from the cells of the field table.
#pragma once

#include <array>
#include <string>

#include "core/parameter_record.h"
#include "core/settings.h"
#include "entry/mask_layout.h"
#include "platform/platform.h"
#include "screen/mask_header.h"
#include "screen/screen_state.h"

namespace horalis {

// Reads the system date, clears the active window and draws the whole mask with today's
// date and the times of the last-times file; leaves the whole screen as the window.
// Returns the date it drew: the mask shows it as today until it is drawn again.
CalendarDate DrawMainMask(ScreenState& state, const Settings& settings);

// Shows the cursor and writes the legend of the status codes into columns 29-78 from row
// 4; the legend window stays active.
void ShowStatusLegend(ScreenState& state, const ParameterRecord& parameters);

// The help line of each field, 67 characters wide; entries 12-17 are blank, entry 0 unused.
inline constexpr std::size_t kHelpLineCount = 17;
const std::array<std::string, kHelpLineCount + 1>& MainFieldHelpLines();

// Shows the help line of field `fieldNumber` on row 22.
void ShowFieldHelp(ScreenState& state, int fieldNumber);

}  // namespace horalis
