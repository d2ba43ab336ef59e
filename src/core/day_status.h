// The day statuses "0"-"9" and "A"-"K": the one table of what each means. The legend of the
// main mask, the checks of a save, the evaluation, the vacation and sick-day lists and the
// export all read it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace horalis {

// What a status does to the hours once the times are known.
enum class Counting {
  kWorked,        // worked hours; overtime is what exceeds the daily target
  kWeekend,       // worked hours, all of them overtime
  kHalfVacation,  // worked hours, no overtime, times not listed
  kTarget,        // the daily target, no overtime, times not listed
  kNothing,       // "8" without directly entered overtime
};

struct DayStatus {
  char code;
  std::string_view legend;  // the legend's text behind the code; A's is built, see below
  std::string_view note;    // the month lists' note; A's depends on the method
  Counting counting;
  bool lunchDeducted;
  bool coffeeDeducted;
  double vacationDays;  // 1 a vacation day, 0.5 a half day
  bool sick;
  bool saturday;
  bool sunday;
};

// In the order of the legend: its left column holds 0-9, A and B, its right column C-K.
// clang-format off
inline constexpr std::array<DayStatus, 21> kDayStatuses = {{
    {'0', "Normaler Tag",      "",                  Counting::kWorked,  true,  true,  0,   false, false, false},
    {'1', "Urlaub",            "URLAUB",            Counting::kTarget,  false, false, 1,   false, false, false},
    {'2', "halber T.Urlaub",   "HALBER TAG URLAUB", Counting::kHalfVacation, true, true, 0.5, false, false, false},
    {'3', "Krank",             "KRANK",             Counting::kTarget,  false, false, 0,   true,  false, false},
    {'4', "Ohne Pause",        "OHNE PAUSE",        Counting::kWorked,  true,  false, 0,   false, false, false},
    {'5', "Ohne Mittag",       "OHNE MITTAG",       Counting::kWorked,  false, true,  0,   false, false, false},
    {'6', "Ohne Pause/Mittag", "OHNE PAUSE/MITTAG", Counting::kWorked,  false, false, 0,   false, false, false},
    {'7', "Samstag",           "SAMSTAG",           Counting::kWeekend, true,  true,  0,   false, true,  false},
    {'8', "\x9A" "berstunden", "",                  Counting::kNothing, false, false, 0,   false, false, false},
    {'9', "Sonntag",           "SONNTAG",           Counting::kWeekend, true,  true,  0,   false, false, true},
    {'A', "Vor ",              "",                  Counting::kWorked,  true,  true,  0,   false, false, false},
    {'B', "Feiertag",          "FEIERTAG",          Counting::kTarget,  false, false, 0,   false, false, false},
    {'C', "halber T.Urlaub ohne Pause",   "HALBER TAG URLAUB OHNE PAUSE",        Counting::kHalfVacation, true,  false, 0.5, false, false, false},
    {'D', "halber T.Urlaub ohne Mittag",  "HALBER TAG URLAUB OHNE MITTAG",       Counting::kHalfVacation, false, true,  0.5, false, false, false},
    {'E', "halber T.U.ohne Pause/Mitt.",  "HALBER TAG URLAUB OHNE PAUSE/MITTAG", Counting::kHalfVacation, false, false, 0.5, false, false, false},
    {'F', "Samstag ohne Pause",           "SAMSTAG OHNE PAUSE",                  Counting::kWeekend, true,  false, 0, false, true,  false},
    {'G', "Samstag ohne Mittag",          "SAMSTAG OHNE MITTAG",                 Counting::kWeekend, false, true,  0, false, true,  false},
    {'H', "Samstag ohne Pause/Mittag",    "SAMSTAG OHNE PAUSE/MITTAG",           Counting::kWeekend, false, false, 0, false, true,  false},
    {'I', "Sonntag ohne Pause",           "SONNTAG OHNE PAUSE",                  Counting::kWeekend, true,  false, 0, false, false, true},
    {'J', "Sonntag ohne Mittag",          "SONNTAG OHNE MITTAG",                 Counting::kWeekend, false, true,  0, false, false, true},
    {'K', "Sonntag ohne Pause/Mittag",    "SONNTAG OHNE PAUSE/MITTAG",           Counting::kWeekend, false, false, 0, false, false, true},
}};
// clang-format on

// The legend's left column has this many entries.
inline constexpr std::size_t kLegendLeftEntries = 12;

// The status of a stored or typed status text, nullptr when it is none of the codes.
const DayStatus* FindDayStatus(std::string_view status);

// Whether a day of this status (nullptr for any other text) is a working day: all are
// but vacation and sick days.
bool IsWorkingDay(const DayStatus* status);

// Whether the hours of a day of this status are the time between its arrival and leave,
// less the breaks it deducts: worked days, weekend days and half vacation days.
bool CountsTimeBetween(const DayStatus& status);

// Whether the overtime of such a day comes from those hours: all but the half vacation day.
bool OvertimeFromTimes(const DayStatus& status);

// Whether time before the work begin counts on a day of this status ("A"); under the
// six-minute method the others count from the work begin.
bool CountsBeforeWorkBegin(const DayStatus& status);

// The lunch and coffee break a day of this status deducts, each 0 where it does not.
struct DeductedBreaks {
  double lunch;
  double coffee;
};
DeductedBreaks BreaksOf(const DayStatus& status, double lunch, double coffee);

// The legend's text of a status: A's is "Vor " and the work begin.
std::string LegendText(const DayStatus& status, std::string_view workBegin);

namespace day_status_detail {
inline constexpr auto kCodes = [] {
  std::array<char, kDayStatuses.size()> codes{};
  for (std::size_t i = 0; i < codes.size(); ++i)
    codes[i] = kDayStatuses[i].code;
  return codes;
}();
}  // namespace day_status_detail

// The codes a saved day may carry; a note takes only those of the legend's left column.
inline constexpr std::string_view kDayStatusCodes{day_status_detail::kCodes.data(),
                                                  day_status_detail::kCodes.size()};
inline constexpr std::string_view kNoteStatusCodes = kDayStatusCodes.substr(0, kLegendLeftEntries);

}  // namespace horalis
