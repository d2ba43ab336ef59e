/*
 * Splits a text into lines that keep their own ends, so that joining them gives back the same
 * bytes, and builds the text expected after a line is added. SplitInput cuts a fuzz input into the
 * change and the file; the file part can then go through LinesWithEnds, Inserted and Concatenated.
 */
#include "text_lines.h"

namespace horalis::fuzzing {

std::vector<std::string> LinesWithEnds(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // Without a "\n" the rest is the last line: "a\nb" gives "a\n" and "b", and an empty text
    // gives no lines.
    const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
    lines.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return lines;
}

std::string Concatenated(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line;
  return text;
}

std::string_view Bare(std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

std::string EndedLikeTheFirst(const std::vector<std::string>& lines, std::string_view bare) {
  std::string line(bare);
  std::string_view first = lines.empty() ? std::string_view() : std::string_view(lines.front());
  if (first.ends_with('\n')) first.remove_suffix(1);
  if (first.ends_with('\r')) line += '\r';
  return line + '\n';
}

std::vector<std::string> Inserted(std::vector<std::string> lines, std::size_t index,
                                  std::string line) {
  if (index == lines.size() && !lines.empty() && !lines.back().ends_with('\n'))
    lines.back() += '\n';
  // `index` must not exceed the number of lines.
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
  return lines;
}

std::optional<ChangeAndFile> SplitInput(std::span<const std::uint8_t> input) {
  const std::string_view bytes(reinterpret_cast<const char*>(input.data()), input.size());
  const std::size_t end = bytes.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  // Both parts are views into `input`, which must outlive them.
  return ChangeAndFile{bytes.substr(0, end), bytes.substr(end + 1)};
}

}  // namespace horalis::fuzzing
