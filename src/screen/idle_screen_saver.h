// The screen saver of the main mask: after 60 changes of the clock's seconds value
// without a key it scrambles the text screen until a key is pressed, then puts every byte
// back. The key that ends it is consumed and given back to the caller. While the count
// runs, the typing loop waits for a key or the moment of the 60th change, not for each
// second.
#pragma once

#include <optional>

#include "common/keys.h"
#include "screen/screen_state.h"

namespace horalis {

inline constexpr int kIdleThreshold = 60;

// Called on every pass of the main mask's typing loop; returns nothing at once unless the
// threshold has been reached. Otherwise it runs until a key is pressed and returns that key.
std::optional<KeyPress> IdleScreenSaver(ScreenState& state);

// Waits for a key, but no longer than until the change of the seconds value that brings the
// count to the threshold, and counts the changes that the wait went through. The next call
// of IdleScreenSaver then starts the saver if it is due.
void WaitForKeyOrSaver(ScreenState& state);

// One step of the scrambling: copies `count` bytes of the screen from one offset to
// another as if through a temporary buffer; bytes past the end of the screen are neither
// read nor written.
void CopyScreenPiece(TextScreen& screen, std::size_t from, std::size_t to, std::size_t count);

}  // namespace horalis
