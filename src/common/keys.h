// The key codes the screens compare with. The control keys come as their characters; an
// extended key (function and cursor keys) comes as 0 and then its scan code. Each scan code
// is also the code of a character (3Bh is ";", 48h is "H"): the handlers tell the two
// apart only by the 0 before it.
#pragma once

#include <cstdint>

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

}  // namespace horalis
