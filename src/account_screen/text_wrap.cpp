/*
 * Breaks or shortens text by looking backwards for the last blank that still fits, with a hard cut
 * as fallback.
 */
#include "account_screen/text_wrap.h"

namespace horalis {

std::vector<std::string> WrappedAtBlanks(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  while (text.size() > width) {
    // The search includes index `width`, the blank just behind a full line: "ab cd" at width 2
    // gives "ab" and "cd".
    std::size_t end = text.rfind(' ', width);
    if (end == std::string_view::npos || end == 0) {
      lines.emplace_back(text.substr(0, width));
      text.remove_prefix(width);
      continue;
    }
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  lines.emplace_back(text);
  return lines;
}

std::string ShortenedAtBlank(std::string_view text, std::size_t width) {
  if (text.size() <= width) return std::string(text);
  constexpr std::string_view kMore = " ...";
  // Too narrow for the whole mark, only its tail is returned: width 2 gives "..".
  if (width < kMore.size()) return std::string(kMore.substr(kMore.size() - width));
  const std::size_t room = width - kMore.size();
  // The last blank at or before the first character that no longer fits.
  const std::size_t end = text.rfind(' ', room);
  const std::size_t kept = end == std::string_view::npos || end == 0 ? room : end;
  return std::string(text.substr(0, kept)) + std::string(kMore);
}

}  // namespace horalis
