// The working-time account (F8 on the main mask): the running balance of the hours owed,
// a year at a time, with its bookings, the vacation carried over, the settings and the
// parameter history. Esc gives the main mask back exactly as it was, typed fields kept.
#pragma once

#include <optional>
#include <string>

#include "core/mask_entry.h"
#include "program/program.h"

namespace horalis {

// `typed` is the main mask as it stands: its date and arrival time tell when today's target
// is reached. Returns the message for the mask's message line when a file of the account
// could not be read (the history or the bookings): the account does not open, or closes.
std::optional<std::string> AccountScreen(Program& program, const MaskEntry& typed);

}  // namespace horalis
