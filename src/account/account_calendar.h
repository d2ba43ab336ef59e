// Which days the account owes target hours for, from when, and the limits of the flextime
// balance: the settings arbeitstage, konto_beginn, fehltage, gleitzeit_plus and
// gleitzeit_minus of horalis.cfg.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/account_hours.h"
#include "account/holidays.h"
#include "account/settings_file.h"
#include "common/calendar_date.h"

namespace horalis {

// arbeitstage=Mo-Fr (default): the weekdays of the contract, as a range "Mo-Do", a list
// "Mo,Mi,Fr" or both "Mo-Mi,Fr"; the names Mo Di Mi Do Fr Sa So in any case.
inline constexpr std::string_view kWorkingDaysKey = "arbeitstage";
// konto_beginn=YYYY-MM-DD: the first day of the account; by default the earliest stored day
// or booking. Days before it do not count; a booking before it (the balance carried in)
// does.
inline constexpr std::string_view kAccountBeginKey = "konto_beginn";
// fehltage=soll (default): a working day without a stored day owes its target;
// fehltage=ignorieren: it counts nothing, as the stored days alone give it.
inline constexpr std::string_view kMissingDaysKey = "fehltage";
// gleitzeit_plus=40, gleitzeit_minus=20: how far the balance may lie above and below zero,
// in hours; empty or missing: no limit.
inline constexpr std::string_view kPlusLimitKey = "gleitzeit_plus";
inline constexpr std::string_view kMinusLimitKey = "gleitzeit_minus";

// Monday first.
using WorkingWeek = std::array<bool, 7>;
inline constexpr WorkingWeek kMondayToFriday{true, true, true, true, true, false, false};

// Where a balance lies against the limits.
enum class LimitSide { kWithin, kAbove, kBelow };

struct AccountCalendar {
  WorkingWeek workingDays = kMondayToFriday;
  std::optional<CalendarDate> begin;    // nothing: the earliest stored day or booking
  bool missingDaysOwed = true;          // fehltage=soll
  std::optional<HolidayRegion> region;  // its public holidays are no working days
  std::optional<AccountHours> plusLimit;
  std::optional<AccountHours> minusLimit;  // its size: the balance may go down to -minusLimit

  bool IsWorkingWeekday(const CalendarDate& date) const {
    return workingDays[static_cast<std::size_t>(Weekday(date) - 1)];
  }
  LimitSide SideOf(AccountHours balance) const;
};

// "Mo-Fr", "Mo,Mi,Fr", "Mo-Mi,Fr" and back; nothing for a text that does not read or names
// no day.
std::optional<WorkingWeek> ParseWorkingDays(std::string_view text);
std::string WorkingDaysText(const WorkingWeek& week);

struct AccountCalendarSetting {
  AccountCalendar calendar;            // the region is the caller's: the holiday settings
  std::vector<KeyedProblem> problems;  // their defaults used
};
AccountCalendarSetting ReadAccountCalendar(const SettingsFile& settings);

}  // namespace horalis
