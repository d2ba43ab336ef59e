/*
 * Wraps a remark greedily over a fixed number of lines. The text is converted once, then each pass
 * takes one line off the front of `rest` and hands it back as UTF-8 through RemarkLineOf. Text
 * still in `rest` after the last pass voids the whole result.
 */
#include "import/remark_lines.h"

#include "common/cp437.h"
#include "stamp/stamp_entry.h"

namespace horalis {
namespace {

std::string_view WithoutLeadingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

}  // namespace

std::optional<std::array<std::string, kRemarkLines>> RemarkLinesOf(std::string_view utf8) {
  // Counted in the mask's cells: one byte of code page 437 each.
  std::string text = Utf8ToCp437(utf8);
  for (char& c : text) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  std::array<std::string, kRemarkLines> lines;
  // Trailing blanks go first, so that they alone cannot overflow the last line.
  std::string_view rest = WithoutTrailingBlanks(text);
  for (std::string& line : lines) {
    std::string_view taken = rest;
    if (rest.size() > kRemarkLength) {
      // The search reaches one character past the line: a blank right behind 52 filled cells gives
      // 52, and the full line stays whole.
      const std::size_t blank = rest.substr(0, kRemarkLength + 1).find_last_of(' ');
      const bool atBlank = blank != std::string_view::npos && blank > 0;
      taken = rest.substr(0, atBlank ? blank : kRemarkLength);
      rest = WithoutLeadingBlanks(rest.substr(atBlank ? blank + 1 : kRemarkLength));
    } else {
      rest = {};
    }
    line = RemarkLineOf(Cp437ToUtf8(WithoutTrailingBlanks(taken)));
  }
  if (!rest.empty()) return std::nullopt;
  return lines;
}

}  // namespace horalis
