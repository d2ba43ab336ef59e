// Forty years of data in the current directory, as the account reads it after a working
// life with the program: 480 month files (1985.01 to 2024.12, 2 to 22 days each), a
// parameter history of five entries, about a hundred bookings and the settings file.
#pragma once

#include "common/calendar_date.h"

namespace horalis::bench {

inline constexpr int kFirstAccountYear = 1985;
inline constexpr int kAccountYears = 40;
inline constexpr int kLastAccountYear = kFirstAccountYear + kAccountYears - 1;
// The day the account is opened on: the days after it are not stored yet.
inline constexpr CalendarDate kAccountToday{kLastAccountYear, 12, 20};

// What WriteAccountHistory wrote, for checking what the account read.
struct AccountHistoryCounts {
  int monthFiles = 0;
  int storedDays = 0;
  int bookings = 0;
  int historyEntries = 0;
};

// Writes the files into the current directory, the parameter file with the record in
// force among them.
AccountHistoryCounts WriteAccountHistory();

}  // namespace horalis::bench
