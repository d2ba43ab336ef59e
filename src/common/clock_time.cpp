/*
 * Converts between "HH:MM" and minutes since midnight, so 07:30 is 450.
 */
#include "common/clock_time.h"

#include "common/numbers.h"

namespace horalis {

std::optional<int> ClockMinute(std::string_view text) {
  if (text.size() != 5 || text[2] != ':') return std::nullopt;
  const std::optional<long> hours = ParseInteger(text.substr(0, 2));
  const std::optional<long> minutes = ParseInteger(text.substr(3, 2));
  // The comparisons with '0' refuse a leading sign or blank in either part, as both sort below the
  // digits.
  if (!hours || !minutes || text[0] < '0' || text[3] < '0' || *hours > 23 || *minutes > 59)
    return std::nullopt;
  return static_cast<int>(*hours * 60 + *minutes);
}

std::string ClockText(int minutes) {
  return TwoDigits(minutes / 60) + ":" + TwoDigits(minutes % 60);
}

}  // namespace horalis
