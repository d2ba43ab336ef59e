// The local date and time of the system clock, in the platform's terms.
#pragma once

#include <ctime>

#include "platform/platform.h"

namespace horalis {

struct LocalDateTime {
  CalendarDate date;
  TimeOfDay time;
};

// A point in time (seconds since the epoch plus nanoseconds) as local date and time;
// hundredths are cut off, not rounded, so that they never reach 100.
LocalDateTime ToLocalDateTime(std::time_t seconds, long nanoseconds);

// The system clock now, as local date and time.
LocalDateTime CurrentLocalDateTime();

}  // namespace horalis
