// The main mask: the day-entry screen with its 11 fields, header, frame, labels and key
// bar; the status legend shown while the status field is active; the help line of the
// active field. The mask keeps no copy of the typed values: the day operations read them
// back from the cells of the field table.
#pragma once

#include "core/parameter_record.h"
#include "core/settings.h"
#include "entry/mask_layout.h"
#include "screen/screen_state.h"

namespace horalis {

// The header bar on row 2 (title and version), shared with the password screen.
void DrawMaskHeader(ScreenState& state);

// Reads the system date, clears the active window and draws the whole mask with today's
// date and the times of the last-times file; leaves the whole screen as the window.
void DrawMainMask(ScreenState& state, const Settings& settings);

// Shows the cursor and writes the legend of the status codes into columns 29-78 from row
// 4; the legend window stays active.
void ShowStatusLegend(ScreenState& state, const ParameterRecord& parameters);

// Fills the help lines and shows the one of the active field on row 22.
void ShowFieldHelp(ScreenState& state);

}  // namespace horalis
