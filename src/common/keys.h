// The keys as the screens take them. The keyboard gives an ordinary key as its character
// and an extended key (function and cursor keys) as 0 and then its scan code; each scan code
// is also the code of a character (3Bh is ";", 48h is "H"). KeyPress holds one key read in
// full, so that a character and an extended key can never be taken for one another.
#pragma once

#include <cstdint>

#include "common/cp437.h"

namespace horalis {

inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kLineFeed = 10;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kDel = 127;

// Scan codes of the extended keys.
namespace scan {
inline constexpr std::uint8_t kF1 = 0x3B, kF2 = 0x3C, kF3 = 0x3D, kF4 = 0x3E, kF5 = 0x3F,
                              kF6 = 0x40, kF7 = 0x41, kF8 = 0x42, kF9 = 0x43, kF10 = 0x44,
                              kHome = 0x47, kUp = 0x48, kPgUp = 0x49, kLeft = 0x4B, kRight = 0x4D,
                              kEnd = 0x4F, kDown = 0x50, kPgDn = 0x51, kInsert = 0x52,
                              kDelete = 0x53, kF11 = 0x85, kF12 = 0x86;
// An extended key that no screen acts on: an Alt chord, a key with Ctrl or Alt, or any
// sequence of the terminal that names no key of the PC keyboard. No handler compares it
// with anything, also not as a character (it is not "J" or "N" in any case).
inline constexpr std::uint8_t kWithoutMeaning = 0xFF;
}  // namespace scan

// One key: a character (code page 437), or an extended key with its scan code. A character
// typed or pasted as a glyph whose byte is also a control code ("♪" is 13, "←" is 27) is
// marked as such: it is a character like any other and never the control key itself.
class KeyPress {
 public:
  constexpr KeyPress() = default;
  static constexpr KeyPress Character(std::uint8_t code, bool glyph = false) {
    return KeyPress(false, code, glyph);
  }
  static constexpr KeyPress Extended(std::uint8_t scanCode) {
    return KeyPress(true, scanCode, false);
  }

  constexpr bool IsExtended() const { return extended_; }
  constexpr bool IsGlyph() const { return glyph_; }
  // The character, or the scan code of an extended key.
  constexpr std::uint8_t Code() const { return code_; }

  // The character `code`, typed as a control key or as a glyph.
  constexpr bool IsCharacter(std::uint8_t code) const { return !extended_ && code_ == code; }
  // The control key itself (Enter, Esc, Tab, Backspace), not a glyph with its byte.
  constexpr bool IsControl(std::uint8_t control) const { return IsCharacter(control) && !glyph_; }
  constexpr bool IsScanCode(std::uint8_t scanCode) const { return extended_ && code_ == scanCode; }

  // A small letter as its capital, as the masks take every character; other keys as they are.
  constexpr KeyPress UpCased() const {
    return extended_ ? *this : KeyPress(false, UpCase(code_), glyph_);
  }

  // The codes the keyboard gave for the key: the character, or 0 and the scan code.
  constexpr int CodeCount() const { return extended_ ? 2 : 1; }
  constexpr std::uint8_t CodeAt(int index) const {
    return extended_ && index == 0 ? std::uint8_t{0} : code_;
  }

  friend constexpr bool operator==(const KeyPress&, const KeyPress&) = default;

 private:
  constexpr KeyPress(bool extended, std::uint8_t code, bool glyph)
      : extended_(extended), glyph_(glyph), code_(code) {}

  bool extended_ = false;
  bool glyph_ = false;
  std::uint8_t code_ = 0;
};

inline constexpr KeyPress kEnterKey = KeyPress::Character(kEnter);
inline constexpr KeyPress kEscKey = KeyPress::Character(kEsc);

}  // namespace horalis
