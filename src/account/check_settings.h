// The settings of the working-time check in horalis.cfg beyond mindestruhezeit: the period
// over which §3 averages the week, within what a shortened rest is made up (§5 (2)), and
// whether the person is a night worker (§6).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "account/settings_file.h"
#include "common/calendar_date.h"

namespace horalis {

// ausgleichszeitraum=24wochen (default): every 24 weeks in a row, the strictest reading;
// 6monate: the calendar half-years, January to June and July to December.
inline constexpr std::string_view kCompensationPeriodKey = "ausgleichszeitraum";
enum class CompensationPeriod : std::uint8_t { kTwentyFourWeeks, kSixMonths };

// ruhezeit_ausgleich: where mindestruhezeit=10 lets a rest be shortened, within what it is
// made up by a rest of at least 12 hours: monat (the calendar month), 4wochen (four weeks
// from the shortened rest); empty or missing: within both, the stricter reading.
inline constexpr std::string_view kRestCompensationKey = "ruhezeit_ausgleich";
enum class RestCompensation : std::uint8_t { kStrict, kCalendarMonth, kFourWeeks };

// nachtarbeit=ja: the person is a night worker in the law's sense (§2 (5)), so §6 (2) holds
// for their working days; nein (default).
inline constexpr std::string_view kNightWorkerKey = "nachtarbeit";

struct CheckSettings {
  int minimumRestHours = 11;  // mindestruhezeit=10 for the sectors of §5 (2)
  CompensationPeriod compensation = CompensationPeriod::kTwentyFourWeeks;
  RestCompensation restCompensation = RestCompensation::kStrict;
  bool nightWorker = false;
  // Whether a state is set: without one the check knows no public holiday. The caller's,
  // from the holiday settings (or the export's --state).
  bool holidaysKnown = false;
  // The account's first day: a holiday before it misses no target. Nothing: the first
  // saved day.
  std::optional<CalendarDate> accountBegin;
};

// The settings of horalis.cfg read into CheckSettings (mindestruhezeit too), and the
// problems of the three keys above; mindestruhezeit's own is ReadMinimumRest's.
struct CheckSettingsRead {
  CheckSettings settings;
  std::vector<KeyedProblem> problems;
};
CheckSettingsRead ReadCheckSettings(const SettingsFile& settings);

}  // namespace horalis
