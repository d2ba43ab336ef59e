// The working-time account (F8 on the main mask): the running balance of the hours owed,
// a year at a time and a month of days at a time, with its bookings, the vacation carried
// over, the settings and the parameter history. Esc gives the main mask back exactly as it
// was, typed fields kept; F2 on a day of a month gives it back to look that day up.
#pragma once

#include <optional>
#include <string>

#include "core/mask_entry.h"
#include "program/program.h"

namespace horalis {

// How the account screen ended.
struct AccountResult {
  // The message for the mask's message line when a file of the account could not be read
  // (the history or the bookings): the account did not open, or closed.
  std::optional<std::string> fault;
  // F2 on a day of the month page: the day for the mask to type and look up.
  std::optional<CalendarDate> lookUp;
};

// `typed` is the main mask as it stands: its date and arrival time tell when today's target
// is reached, and which month the year page's bar starts on.
AccountResult AccountScreen(Program& program, const MaskEntry& typed);

}  // namespace horalis
