// The length of a month in the Gregorian calendar, for every layer that has to know
// whether a day number is a day of its month.
#pragma once

namespace horalis {

// Every fourth year, but of the full centuries only every fourth (2000, not 1900).
bool IsLeapYear(int year);

// 28 to 31 days for a month 1-12 (29 in February of a leap year), 0 for any other month.
int DaysInMonth(int year, int month);

}  // namespace horalis
