// Turns what curses reads from the keyboard into the bytes a DOS program gets from its
// keyboard: a character byte (code page 437), or 0 followed by a scan code for an
// extended key such as F1 or the arrows.
#pragma once

#include <cstdint>
#include <cwchar>
#include <vector>

namespace horalis {

// `status` and `value` are the return code and the character or key code of wget_wch.
// Keys the program has no byte for give an empty sequence.
std::vector<std::uint8_t> DosKeyBytes(int status, std::wint_t value);

}  // namespace horalis
