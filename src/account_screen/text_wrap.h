// Texts longer than the cells they stand in, on the check page and its printout: broken
// into lines at blanks, or shortened at a blank with " ..." behind, so that no word is cut.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace horalis {

// The text in lines of at most `width` characters, broken at blanks (the blank itself
// dropped); a word longer than a line is broken where the line ends. An empty text is one
// empty line.
std::vector<std::string> WrappedAtBlanks(std::string_view text, std::size_t width);

// The text whole when it fits in `width` characters; otherwise its words up to a blank,
// followed by " ...", in at most `width`.
std::string ShortenedAtBlank(std::string_view text, std::size_t width);

}  // namespace horalis
