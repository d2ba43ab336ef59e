// The text files of the account (bookings, settings): UTF-8, one entry per line, edited by
// the program and by hand. The program keeps every line it does not change exactly as it
// found it, comments and damaged lines included.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace horalis {

// No text file of the account is longer; a longer one is refused whole (EFBIG) rather
// than read in part and written back short.
inline constexpr std::size_t kTextFileLimit = 1 << 20;

// A line of a file that does not read as what the file holds: its number (from 1) and the
// line as it stands.
struct DamagedLine {
  std::string file;
  int number = 0;
  std::string text;
};

// The lines of a text, each without its line end ("\n"; a "\r" before it stays with the
// line, so that the line is written back as it was). A last line without a line end is a
// line too.
std::vector<std::string> SplitLines(std::string_view content);
// The lines joined again, each ended by "\n".
std::string JoinLines(const std::vector<std::string>& lines);

// The lines of a text file as the program changes it: the lines of SplitLines, and whether
// the last one had a line end, so that the file is written back ending as it ended and a
// change of one line leaves every other byte as it was.
class TextLines {
 public:
  static TextLines Split(std::string_view content);
  std::string Joined() const;

  const std::vector<std::string>& Lines() const { return lines_; }

  // Puts `line` before line `index` (from 0; the number of lines adds it at the end), with
  // "\r" when the first line has one (a file written with CR LF), so that it ends like the
  // others. A last line without a line end gets one when a line is added behind it.
  void Insert(std::size_t index, std::string_view line);
  // Puts `line` in place of line `index`, keeping the "\r" at that line's end.
  void Replace(std::size_t index, std::string_view line);
  void Erase(std::size_t index);

 private:
  std::vector<std::string> lines_;
  bool lastLineEnded_ = true;
};
// The text without the characters of `blanks` at its start and end, or at its end only.
std::string_view Trimmed(std::string_view text, std::string_view blanks = " \t");
std::string_view TrimmedEnd(std::string_view text, std::string_view blanks = " \t");
// A line without the "\r" of a file written with CR LF.
std::string_view WithoutCarriageReturn(std::string_view line);

// Whether the file is there. Any failure but a missing file (no right to search the
// directory, an I/O error, a name that is a directory or a FIFO) is an IoError: a file that
// cannot be looked at is never taken for one that is not there, and then created anew.
bool AccountFileExists(std::string_view name);

// The file's content; nothing when the file is not there. Every other failure (no right to
// read it, a directory, a FIFO, a file longer than kTextFileLimit) is an IoError.
std::optional<std::string> ReadTextFileIfThere(std::string_view name);

// Changes the file as one step under the directory's lock: `change` gets the content as it
// is then (empty for a file not there yet) and returns the new one, or nothing to leave
// the file as it is. Written crash-safely, mode 0600. Returns whether it was written. A
// new content longer than kTextFileLimit is an IoError (EFBIG), and the file stays as it
// was: it would be refused the next time it is read.
bool ChangeTextFile(std::string_view name,
                    const std::function<std::optional<std::string>(const std::string&)>& change);

}  // namespace horalis
