#include "account/text_file.h"

#include <cerrno>

#include "common/file_services.h"
#include "common/io_error.h"

namespace horalis {
namespace {

std::string Checked(std::string content, std::string_view name) {
  if (content.size() > kTextFileLimit) throw IoError("Lesen", std::string(name), EFBIG);
  return content;
}

// Thrown inside UpdateFile's change to leave the file untouched.
struct Unchanged {};

// A change is never written longer than the limit: the file would be refused the next
// time it is read.
std::string Writable(std::string content, std::string_view name) {
  if (content.size() > kTextFileLimit) throw IoError("Schreiben", std::string(name), EFBIG);
  return content;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view content) {
  std::vector<std::string> lines;
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    if (end == std::string_view::npos) {
      lines.emplace_back(content);
      break;
    }
    lines.emplace_back(content.substr(0, end));
    content.remove_prefix(end + 1);
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) {
    content += line;
    content += '\n';
  }
  return content;
}

TextLines TextLines::Split(std::string_view content) {
  TextLines text;
  text.lines_ = SplitLines(content);
  text.lastLineEnded_ = content.empty() || content.ends_with('\n');
  return text;
}

std::string TextLines::Joined() const {
  std::string content = JoinLines(lines_);
  if (!lastLineEnded_) content.pop_back();
  return content;
}

void TextLines::Insert(std::size_t index, std::string_view line) {
  std::string ended(line);
  if (!lines_.empty() && lines_.front().ends_with('\r')) ended += '\r';
  if (index == lines_.size()) lastLineEnded_ = true;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), std::move(ended));
}

void TextLines::Replace(std::size_t index, std::string_view line) {
  std::string& old = lines_[index];
  old = old.ends_with('\r') ? std::string(line) + '\r' : std::string(line);
}

void TextLines::Erase(std::size_t index) {
  // The lines before the last one all end with a line end.
  if (index + 1 == lines_.size()) lastLineEnded_ = true;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string_view TrimmedEnd(std::string_view text, std::string_view blanks) {
  const std::size_t last = text.find_last_not_of(blanks);
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view Trimmed(std::string_view text, std::string_view blanks) {
  text = TrimmedEnd(text, blanks);
  const std::size_t first = text.find_first_not_of(blanks);
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view WithoutCarriageReturn(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

bool AccountFileExists(std::string_view name) {
  const int error = ProbeFile(name);
  if (error == ENOENT) return false;
  if (error != 0) throw IoError("Öffnen", std::string(name), error);
  return true;
}

std::optional<std::string> ReadTextFileIfThere(std::string_view name) {
  if (!AccountFileExists(name)) return std::nullopt;
  return Checked(ReadFileStart(name, kTextFileLimit + 1), name);
}

bool ChangeTextFile(std::string_view name,
                    const std::function<std::optional<std::string>(const std::string&)>& change) {
  if (!AccountFileExists(name)) {
    const std::optional<std::string> created = change(std::string());
    if (!created) return false;
    ReplaceFile(name, Writable(*created, name), Existing::kMayCreate);
    return true;
  }
  try {
    UpdateFile(name, kTextFileLimit + 1, [&](std::string content) {
      const std::optional<std::string> changed = change(Checked(std::move(content), name));
      if (!changed) throw Unchanged{};
      return Writable(*changed, name);
    });
  } catch (const Unchanged&) {
    return false;
  }
  return true;
}

}  // namespace horalis
