#include "account/settings_file.h"

#include <algorithm>

#include "common/cp437.h"
#include "common/numbers.h"

namespace horalis {
namespace {

struct KeyValue {
  std::string_view key;
  std::string_view value;
};

// The line up to its comment: a "#" begins one wherever it stands, behind a value too
// ("bundesland=BY  # Bayern"). No value of a setting holds a "#".
std::string_view WithoutComment(std::string_view line) {
  line = WithoutCarriageReturn(line);
  return line.substr(0, line.find('#'));
}

// What follows the value: the blanks before the "#" and the comment; empty without one.
std::string_view CommentBehindValue(std::string_view line) {
  line = WithoutCarriageReturn(line);
  const std::size_t hash = line.find('#');
  if (hash == std::string_view::npos) return {};
  return line.substr(TrimmedEnd(line.substr(0, hash)).size());
}

std::optional<KeyValue> SplitSetting(std::string_view line) {
  line = WithoutComment(line);
  if (Trimmed(line).empty()) return std::nullopt;
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return KeyValue{Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1))};
}

bool IsCommentOrEmptyLine(std::string_view line) {
  return Trimmed(WithoutComment(line)).empty();
}

}  // namespace

std::optional<std::string> GivenSettingValue(const SettingsFile& settings, std::string_view key) {
  std::optional<std::string> value = settings.Value(key);
  if (value && value->empty()) return std::nullopt;
  return value;
}

SettingProblem SettingProblemOf(const SettingsFile& settings, std::string_view key,
                                std::string_view defaultText) {
  const int line = settings.LineOf(key);
  return SettingProblem{line, settings.Line(line), std::string(defaultText)};
}

SettingsFile SettingsFile::Decode(std::string_view content) {
  SettingsFile file;
  file.lines_ = TextLines::Split(content);
  return file;
}

std::optional<std::string> SettingsFile::Value(std::string_view key) const {
  const int line = LineOf(key);
  if (line == 0) return std::nullopt;
  return std::string(SplitSetting(lines_.Lines()[static_cast<std::size_t>(line) - 1])->value);
}

int SettingsFile::LineOf(std::string_view key) const {
  const std::vector<std::string>& lines = lines_.Lines();
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::optional<KeyValue> setting = SplitSetting(lines[n]);
    if (setting && setting->key == key) return static_cast<int>(n) + 1;
  }
  return 0;
}

std::string SettingsFile::Line(int number) const {
  const std::vector<std::string>& lines = lines_.Lines();
  if (number < 1 || static_cast<std::size_t>(number) > lines.size()) return {};
  return std::string(WithoutCarriageReturn(lines[static_cast<std::size_t>(number) - 1]));
}

void SettingsFile::Set(std::string_view key, std::string_view value) {
  const std::string line = std::string(key) + "=" + std::string(value);
  if (const int number = LineOf(key); number != 0) {
    // The comment behind the old value stays, with the blanks before it.
    const std::size_t index = static_cast<std::size_t>(number) - 1;
    lines_.Replace(index, line + std::string(CommentBehindValue(lines_.Lines()[index])));
  } else {
    lines_.Insert(lines_.Lines().size(), line);
  }
}

std::vector<DamagedLine> SettingsFile::Damaged() const {
  std::vector<DamagedLine> damaged;
  const std::vector<std::string>& lines = lines_.Lines();
  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (IsCommentOrEmptyLine(lines[n]) || SplitSetting(lines[n])) continue;
    damaged.push_back({std::string(kSettingsFileName), static_cast<int>(n) + 1, lines[n]});
  }
  return damaged;
}

SettingsFile ReadSettingsFile() {
  return SettingsFile::Decode(ReadTextFileIfThere(kSettingsFileName).value_or(std::string()));
}

void WriteSetting(std::string_view key, std::string_view value) {
  ChangeTextFile(kSettingsFileName, [&](const std::string& content) -> std::optional<std::string> {
    SettingsFile file = SettingsFile::Decode(content);
    file.Set(key, value);
    return file.Encode();
  });
}

std::optional<CalendarDate> VacationLapse::In(int year) const {
  if (!day) return std::nullopt;
  return CalendarDate{year, day->month, std::min(day->day, DaysInMonth(year, day->month))};
}

std::optional<std::optional<DayOfYear>> ParseVacationLapse(std::string_view text) {
  if (text == "keiner") return std::optional<DayOfYear>();
  if (text.ends_with('.')) text.remove_suffix(1);
  if (text.size() != 5 || text[2] != '.') return std::nullopt;
  const std::optional<long> day = ParseInteger(text.substr(0, 2));
  const std::optional<long> month = ParseInteger(text.substr(3, 2));
  if (!day || !month || text[0] == ' ' || text[3] == ' ' || text[0] == '+' || text[3] == '+' ||
      text[0] == '-' || text[3] == '-')
    return std::nullopt;
  // Checked against a leap year, so that 29.02. reads.
  if (!IsValidDate({2000, static_cast<int>(*month), static_cast<int>(*day)})) return std::nullopt;
  return std::optional<DayOfYear>(DayOfYear{static_cast<int>(*day), static_cast<int>(*month)});
}

std::string VacationLapseText(const std::optional<DayOfYear>& day) {
  if (!day) return "keiner";
  return TwoDigits(day->day) + "." + TwoDigits(day->month) + ".";
}

VacationLapse ReadVacationLapse(const SettingsFile& settings) {
  VacationLapse lapse;
  const std::optional<std::string> value = settings.Value(kVacationLapseKey);
  if (!value) return lapse;
  if (const std::optional<std::optional<DayOfYear>> parsed = ParseVacationLapse(*value)) {
    lapse.day = *parsed;
  } else {
    lapse.problem =
        SettingProblemOf(settings, kVacationLapseKey, VacationLapseText(kDefaultVacationLapse));
  }
  return lapse;
}

}  // namespace horalis

namespace horalis {
namespace {

// "ja" or "nein", in any case ("JA" as the screen types it).
std::optional<bool> ParseYesNo(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    c = static_cast<char>(UpCase(static_cast<std::uint8_t>(c)));
  if (upper == "JA") return true;
  if (upper == "NEIN") return false;
  return std::nullopt;
}

std::string_view YesNoText(bool yes) {
  return yes ? "ja" : "nein";
}

// A ja/nein setting: nothing when it is not given or does not read (then with its problem).
std::optional<bool> ReadYesNo(const SettingsFile& settings, std::string_view key,
                              std::string_view defaultText, std::vector<SettingProblem>& problems) {
  const std::optional<std::string> value = GivenSettingValue(settings, key);
  if (!value) return std::nullopt;
  const std::optional<bool> yes = ParseYesNo(*value);
  if (!yes) problems.push_back(SettingProblemOf(settings, key, defaultText));
  return yes;
}

}  // namespace

HolidaySetting ReadHolidaySetting(const SettingsFile& settings) {
  HolidaySetting setting;
  std::optional<State> state;
  if (const std::optional<std::string> code = GivenSettingValue(settings, kStateKey)) {
    state = StateOfCode(*code);
    if (!state) setting.problems.push_back(SettingProblemOf(settings, kStateKey, "keiner"));
  }
  const bool augsburg =
      ReadYesNo(settings, kAugsburgKey, YesNoText(false), setting.problems).value_or(false);
  // The default of the municipalities' days is the state's; without a state, nein.
  const bool catholicByDefault =
      state && HolidayRegion{*state, false, std::nullopt}.IsCatholicMunicipality();
  const std::optional<bool> catholic =
      ReadYesNo(settings, kCatholicKey, YesNoText(catholicByDefault), setting.problems);
  if (state) setting.region = HolidayRegion{*state, augsburg, catholic};
  return setting;
}

MinimumRestSetting ReadMinimumRest(const SettingsFile& settings) {
  MinimumRestSetting setting;
  const std::optional<std::string> value = GivenSettingValue(settings, kMinimumRestKey);
  if (!value) return setting;
  if (*value == "10")
    setting.hours = 10;
  else if (*value != "11")
    setting.problem = SettingProblemOf(settings, kMinimumRestKey, "11");
  return setting;
}

}  // namespace horalis
