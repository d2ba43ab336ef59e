// Dates in the messages of failed tests as "2024-07-01", not as bytes.
#pragma once

#include <ostream>

#include "common/calendar_date.h"

namespace horalis {

inline void PrintTo(const CalendarDate& date, std::ostream* out) {
  *out << IsoText(date);
}

}  // namespace horalis
