// Screens made from a string of bytes, for the encoder's property test (bytes from a seeded
// generator) and its fuzz target (bytes from the fuzzer): a first screen and changes of it,
// built of what the program's screens hold — runs of one character, texts, whole rows,
// blanks in a colour, colours changed under a text, single cells, every code page 437 byte
// and every attribute (blinking too), the cursor anywhere, shown or hidden. The last column
// and the last row are chosen more often than the others, as the terminal's margins are
// where a terminal differs most.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "support/encoder_check.h"

namespace horalis::testing {

// The first screen and up to `updates` changed ones after it, while the bytes last; bytes
// past the end read as 0.
std::vector<ShownScreen> ScreensOfRecipe(std::span<const std::uint8_t> bytes, int updates = 4);

}  // namespace horalis::testing
