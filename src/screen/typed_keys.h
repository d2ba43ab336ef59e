// Keys as the screens take them. A key typed as a glyph whose code page 437 byte is also a
// control code ("♪" is 13, "←" is 27, see Platform::LastKeyIsGlyph) is a character like
// any other: it is written as its glyph and is never Enter, Esc, Tab or Backspace.
#pragma once

#include <cstdint>

#include "screen/screen_state.h"

namespace horalis {

// True when the key just read is the control key itself, not a glyph with its byte.
inline bool IsControlKey(const ScreenState& state, std::uint8_t key, std::uint8_t control) {
  return key == control && !state.platform.LastKeyIsGlyph();
}

}  // namespace horalis
