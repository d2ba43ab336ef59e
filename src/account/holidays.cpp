#include "account/holidays.h"

namespace horalis {

std::optional<State> StateOfCode(std::string_view) {
  return std::nullopt;
}

std::string_view StateCode(State) {
  return {};
}

CalendarDate EasterSunday(int year) {
  return {year, 4, 1};
}

std::vector<Holiday> HolidaysOf(int, const HolidayRegion&) {
  return {};
}

}  // namespace horalis
