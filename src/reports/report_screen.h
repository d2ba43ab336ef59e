// Small screen services the reports share.
#pragma once

#include <string>
#include <string_view>

#include "core/month_file.h"
#include "screen/screen_state.h"

namespace horalis {

// Writes text at an absolute position, the whole screen being the console's window.
void WriteAt(ScreenState& state, int column, int row, std::string_view text);

// Clears a rectangle in white on blue; the whole screen is the window afterwards.
void ClearArea(ScreenState& state, int left, int top, int right, int bottom);

// Waits for a key and takes it, an extended key with its second code: the keys that end a
// report page or a report are the report's own, not the main mask's business.
void WaitForAnswerKey(ScreenState& state);

// True when Esc is waiting: a report stops between two slots. Any other key waiting is
// taken and dropped, an extended key with its second code, so that a second code of 27 is
// never taken for Esc.
bool EscPressed(ScreenState& state);

// "Diese Datei ist nicht vorhanden !" for three seconds.
void ShowMissingFile(ScreenState& state);

// The message that the month file cannot be read, for three seconds.
void ShowUnreadableFile(ScreenState& state, std::string_view name);

}  // namespace horalis
