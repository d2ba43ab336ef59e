// The stored days of every month file in the current directory, each evaluated under the
// parameters in force on its own day: what the account adds up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/account_hours.h"
#include "account/parameter_history.h"
#include "common/calendar_date.h"
#include "core/parameter_record.h"

namespace horalis {

struct AccountDay {
  CalendarDate date;
  bool counted = false;     // a saved day under a password the account takes
  AccountHours worked{};    // its hours, as the evaluation gives them
  AccountHours overtime{};  // its overtime
  double vacationDays = 0;  // what its vacation status counts (the vacation overview's way)
  // The same day as the month and year overviews evaluate it: with today's parameters, and
  // only under today's password.
  AccountHours overviewWorked{};
  AccountHours overviewOvertime{};

  // What the check against the working-time law looks at.
  bool saved = false;  // the slot holds a saved day (under any password)
  std::string status;  // its status code as stored
  // The times worked, in minutes after midnight: only for a counted day whose status counts
  // the hours between them (not vacation, sick, a holiday or direct overtime) and whose
  // times read with the leave after the arrival.
  std::optional<int> arrival;
  std::optional<int> leave;
  // The hours of break the evaluation deducted, from the day's parameters: each of the two
  // and their sum.
  double lunchBreak = 0;
  double coffeeBreak = 0;
  double breaks = 0;
};

struct StoredDays {
  std::vector<AccountDay> days;         // in date order; only slots that hold a saved day or
                                        // count as vacation
  std::vector<std::string> unreadable;  // month files that are there but cannot be read
};

// A day's password counts when it is the current password of the parameters in force on
// that day, or today's current password: a password change does not wipe the account.
bool AccountTakesPassword(std::string_view password, const ParameterRecord& ofDay,
                          const ParameterRecord& today);

// Reads every month file "YYYY.MM" (a year of four digits, a month 01-12) of the current
// directory. Slots that are no real day (31 April) are left out; a file that cannot be
// read whole is named in `unreadable` and left out.
StoredDays ReadStoredDays(const ParameterHistory& history, const ParameterRecord& today);

}  // namespace horalis
