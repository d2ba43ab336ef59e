// The settings of the account in horalis.cfg: UTF-8 text, "key=value" lines, edited on the
// account screen and by hand. A "#" begins a comment, on a line of its own or behind a
// value. Comments, empty lines, unknown keys and lines that do not read are kept as they
// are; a value that does not read is shown with its line, and the default is used instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/holidays.h"
#include "account/text_file.h"
#include "common/calendar_date.h"

namespace horalis {

inline constexpr std::string_view kSettingsFileName = "horalis.cfg";

class SettingsFile {
 public:
  static SettingsFile Decode(std::string_view content);
  std::string Encode() const { return lines_.Joined(); }

  // The value of the first line with the key, without the comment behind it and the
  // blanks around it.
  std::optional<std::string> Value(std::string_view key) const;
  // That line's number (from 1); 0 when no line has the key.
  int LineOf(std::string_view key) const;
  // Line `number` (from 1) as it stands, without a "\r" at its end.
  std::string Line(int number) const;
  // Sets the value in the key's line ("key=value", the comment behind the old value kept
  // with the blanks before it), or adds a line "key=value" at the end.
  void Set(std::string_view key, std::string_view value);
  // Lines that are no comment, not empty and hold no "=".
  std::vector<DamagedLine> Damaged() const;

 private:
  TextLines lines_;
};

SettingsFile ReadSettingsFile();
// Sets one value in the file as one step, keeping every other line as it stands.
void WriteSetting(std::string_view key, std::string_view value);

// A setting whose value did not read: the line as it stands and the default used.
struct SettingProblem {
  int line = 0;
  std::string text;
  std::string defaultText;
};

// A setting whose value did not read, with its key: "bundesland" and the line.
struct KeyedProblem {
  std::string_view key;
  SettingProblem problem;
};

// The value of a key that is there and not empty: an empty value is the default.
std::optional<std::string> GivenSettingValue(const SettingsFile& settings, std::string_view key);
// The problem of the key's line, `defaultText` being what holds instead.
SettingProblem SettingProblemOf(const SettingsFile& settings, std::string_view key,
                                std::string_view defaultText);

// resturlaub_verfall: the day of the year on which the vacation days carried over from
// the year before lapse, "31.03." by default; "keiner" when they never lapse.
inline constexpr std::string_view kVacationLapseKey = "resturlaub_verfall";
struct DayOfYear {
  int day = 31;
  int month = 3;
  bool operator==(const DayOfYear&) const = default;
};
inline constexpr DayOfYear kDefaultVacationLapse{31, 3};

struct VacationLapse {
  std::optional<DayOfYear> day = kDefaultVacationLapse;  // nothing: never
  std::optional<SettingProblem> problem;

  // The lapse in year `year`; 29 February is the 28th in a year without it.
  std::optional<CalendarDate> In(int year) const;
};

// "31.03." (a day that is one in a leap year, the last point may be left off) or
// "keiner"; nothing when it does not read.
std::optional<std::optional<DayOfYear>> ParseVacationLapse(std::string_view text);
std::string VacationLapseText(const std::optional<DayOfYear>& day);
VacationLapse ReadVacationLapse(const SettingsFile& settings);

}  // namespace horalis

namespace horalis {

// The holidays: bundesland= one of BW BY BE BB HB HH HE MV NI NW RP SL SN ST SH TH (empty or
// missing: no holidays); augsburg=ja|nein (default nein); katholische_gemeinde=ja|nein
// (default: the state's, see HolidayRegion). Codes, ja and nein read in any case ("JA");
// an empty value is the default, like a missing line. A code that does not read is no
// state (default "keiner").
inline constexpr std::string_view kStateKey = "bundesland";
inline constexpr std::string_view kAugsburgKey = "augsburg";
inline constexpr std::string_view kCatholicKey = "katholische_gemeinde";

struct HolidaySetting {
  std::optional<HolidayRegion> region;   // nothing: no holidays
  std::vector<SettingProblem> problems;  // values that did not read, their defaults used
};
HolidaySetting ReadHolidaySetting(const SettingsFile& settings);

// mindestruhezeit=11 (default, also for an empty value) or 10, for the sectors of §5 (2) of
// the working-time law.
inline constexpr std::string_view kMinimumRestKey = "mindestruhezeit";
struct MinimumRestSetting {
  int hours = 11;
  std::optional<SettingProblem> problem;
};
MinimumRestSetting ReadMinimumRest(const SettingsFile& settings);

}  // namespace horalis
