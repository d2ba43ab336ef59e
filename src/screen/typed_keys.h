// Keys as the screens take them: the keyboard's codes (a character, or 0 and then a scan
// code) read once into a KeyPress, with the mark of a key typed as a glyph (see
// Platform::LastKeyIsGlyph). Above this point no screen reads a code of its own.
#pragma once

#include "common/keys.h"
#include "platform/platform.h"

namespace horalis {

// Waits for a key and reads it in full: an extended key with its scan code.
inline KeyPress ReadKeyPress(Platform& platform) {
  const std::uint8_t code = platform.ReadKey();
  if (platform.LastKeyIsGlyph()) return KeyPress::Character(code, true);
  if (code != 0) return KeyPress::Character(code);
  return KeyPress::Extended(platform.ReadKey());
}

}  // namespace horalis
