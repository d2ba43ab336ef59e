// A time of the day as the program's files and screens write it, "HH:MM", and the minute of
// the day it stands for: the one reading and writing of a clock time for the account, the
// export and the tools.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace horalis {

// The minute of the day of a time "HH:MM" (00:00 to 23:59); nothing when it does not read.
std::optional<int> ClockMinute(std::string_view text);

// "HH:MM" of a minute of the day.
std::string ClockText(int minutes);

}  // namespace horalis
