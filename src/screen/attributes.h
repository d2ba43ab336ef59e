// The standard attribute bytes: bits 0-3 foreground, bits 4-6 background, bit 7 blink.
#pragma once

#include <cstdint>

namespace horalis {

inline constexpr std::uint8_t kAttrNormal = 0x1F;     // white on blue: everything the masks write
inline constexpr std::uint8_t kAttrHighlight = 0x70;  // black on light grey: active field, bars
inline constexpr std::uint8_t kAttrAlert = 0x9C;      // blinking light red on blue: messages
inline constexpr std::uint8_t kAttrNotice = 0x1C;     // light red on blue: warnings

inline constexpr int kColourBlue = 1;
inline constexpr int kColourWhite = 15;

}  // namespace horalis
