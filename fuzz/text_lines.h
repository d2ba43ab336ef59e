// The lines of the account's text files as they stand on disk, for the targets that check
// that a change of one line leaves every other byte of the file as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace horalis::fuzzing {

// The lines of a text, each with its line end: every one ends in "\n" but the last, which
// may have none.
std::vector<std::string> LinesWithEnds(std::string_view text);
std::string Concatenated(const std::vector<std::string>& lines);

// A line without its "\n" and the one "\r" before it, as the files' readers take it.
std::string_view Bare(std::string_view line);

// What a text file of these lines makes of a line the program adds: "\r\n" at its end when
// the first line ends so (a file written with CR LF), "\n" otherwise.
std::string EndedLikeTheFirst(const std::vector<std::string>& lines, std::string_view bare);

// The lines with `line` inserted before line `index` (from 0; the number of lines appends
// it). A last line without its line end gets one: it is a line behind which another
// follows now.
std::vector<std::string> Inserted(std::vector<std::string> lines, std::size_t index,
                                  std::string line);

// A fuzz input of these targets: its first line says what to change, the rest is the file.
struct ChangeAndFile {
  std::string_view change;
  std::string_view file;
};
// Nothing for an input without a first line.
std::optional<ChangeAndFile> SplitInput(std::span<const std::uint8_t> input);

}  // namespace horalis::fuzzing
