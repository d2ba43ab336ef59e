// The stored days of every month file in the current directory, each evaluated under the
// parameters in force on its own day: what the account adds up.
#pragma once

#include <string>
#include <vector>

#include "account/calendar_date.h"
#include "account/parameter_history.h"
#include "core/parameter_record.h"

namespace horalis {

struct AccountDay {
  CalendarDate date;
  bool counted = false;     // a saved day under a password the account takes
  double worked = 0;        // its hours, as the evaluation gives them
  double overtime = 0;      // its overtime
  double vacationDays = 0;  // what its vacation status counts (the vacation overview's way)
  // The same day as the month and year overviews evaluate it: with today's parameters, and
  // only under today's password.
  double overviewWorked = 0;
  double overviewOvertime = 0;
};

struct StoredDays {
  std::vector<AccountDay> days;         // in date order; only slots that hold a day or count
                                        // as vacation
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
