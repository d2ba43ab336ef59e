// Fuzz target: the settings file horalis.cfg changed setting by setting, as the account's
// settings page writes them.
//
// Input: a command line, then the file. Each pair of bytes of the command sets one
// setting: the first picks the key (round the five), the second a value the page may
// write for it.
//
// The file is decoded, changed and encoded as WriteSetting does, in memory: its reading
// and writing of the disk is the same for every account file, tested on its own, and
// would slow the target down a hundredfold. After each change the file must hold every
// line it held, byte for byte, but the key's first line, which holds "key=value" now (the
// comment behind the old value and a "\r" kept), or a line "key=value" added at the end
// when the key had none. Reading the
// file written gives the value written, the values of every other key as before, and the
// same damaged lines.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "account/holidays.h"
#include "account/settings_file.h"
#include "account/text_file.h"
#include "common/calendar_date.h"
#include "fuzz_support.h"
#include "text_lines.h"

namespace horalis::fuzzing {
namespace {

constexpr std::array kKeys = {kVacationLapseKey, kStateKey, kAugsburgKey, kCatholicKey,
                              kMinimumRestKey};
constexpr std::size_t kMostChanges = 8;

// A value the settings page writes for the key: what FileValue makes of a typed value.
std::string ValueFor(std::string_view key, std::uint8_t pick) {
  if (key == kVacationLapseKey) {
    if (pick == 0xFF) return "keiner";
    const int month = pick % 12 + 1;
    return VacationLapseText(DayOfYear{std::min(pick / 12 + 1, DaysInMonth(2000, month)), month});
  }
  if (key == kStateKey) {
    if (pick % 17 == 16) return "";
    return std::string(StateCode(static_cast<State>(pick % 17)));
  }
  if (key == kCatholicKey && pick % 3 == 2) return "";
  if (key == kMinimumRestKey) return pick % 2 == 0 ? "11" : "10";
  return pick % 2 == 0 ? "ja" : "nein";
}

// A line without its line end and without its comment: a "#" begins one wherever it
// stands.
std::string_view Uncommented(std::string_view line) {
  const std::string_view bare = Bare(line);
  return bare.substr(0, bare.find('#'));
}

// The key a line sets, as the file reads its lines; nothing for a comment, an empty line
// or one without "=".
std::optional<std::string> KeyOfLine(std::string_view line) {
  const std::string_view text = Uncommented(line);
  const std::size_t equals = text.find('=');
  if (Trimmed(text).empty() || equals == std::string_view::npos) return std::nullopt;
  return std::string(Trimmed(text.substr(0, equals)));
}

// What a line holds behind its value: the blanks before its comment and the comment.
std::string_view CommentBehind(std::string_view line) {
  const std::string_view bare = Bare(line);
  if (bare.find('#') == std::string_view::npos) return {};
  return bare.substr(TrimmedEnd(Uncommented(line)).size());
}

// Sets the value in `file` and checks the change against the file's content before it.
void CheckSet(SettingsFile& file, std::string_view key, const std::string& value) {
  const std::string before = file.Encode();
  const SettingsFile old = file;
  std::vector<std::string> lines = LinesWithEnds(before);
  std::vector<std::string> keys;
  std::size_t line = lines.size();
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::optional<std::string> lineKey = KeyOfLine(lines[n]);
    if (!lineKey) continue;
    keys.push_back(*lineKey);
    if (*lineKey == key && line == lines.size()) line = n;
  }

  file.Set(key, value);
  const std::string after = file.Encode();
  const std::string setting = std::string(key) + "=" + value;
  if (line < lines.size()) {
    std::string& changed = lines[line];
    const bool ended = changed.ends_with('\n');
    const bool carriageReturn = Bare(changed).size() + (ended ? 1 : 0) < changed.size();
    changed = setting + std::string(CommentBehind(changed)) + (carriageReturn ? "\r" : "") +
              (ended ? "\n" : "");
  } else {
    lines = Inserted(lines, lines.size(), EndedLikeTheFirst(lines, setting));
  }
  Require(after == Concatenated(lines), "setting a value changed more than the key's line");

  const SettingsFile read = SettingsFile::Decode(after);
  Require(read.Value(key) == value, "the value written does not read back");
  for (const std::string& other : keys) {
    if (other != key) Require(read.Value(other) == old.Value(other), "another key's value changed");
  }
  const std::vector<DamagedLine> damagedBefore = old.Damaged();
  const std::vector<DamagedLine> damagedAfter = read.Damaged();
  Require(damagedAfter.size() == damagedBefore.size(), "setting a value changed the damaged lines");
  for (std::size_t n = 0; n < damagedBefore.size(); ++n)
    Require(damagedAfter[n].text == damagedBefore[n].text, "a damaged line changed");
}

void Run(std::span<const std::uint8_t> input) {
  const std::optional<ChangeAndFile> split = SplitInput(input);
  if (!split) return;
  const std::string_view command = split->change;
  const std::string_view content = split->file;
  SettingsFile file = SettingsFile::Decode(content);
  Require(file.Encode() == content, "the file read and written back is not the file");
  for (std::size_t n = 0; n + 1 < command.size() && n / 2 < kMostChanges; n += 2) {
    const std::string_view key = kKeys[static_cast<std::uint8_t>(command[n]) % kKeys.size()];
    CheckSet(file, key, ValueFor(key, static_cast<std::uint8_t>(command[n + 1])));
  }
}

}  // namespace
}  // namespace horalis::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  horalis::fuzzing::Run({data, size});
  return 0;
}
