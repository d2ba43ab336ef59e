// The accumulators of one report run, and the two values that describe the day just
// evaluated (for the report line).
#pragma once

#include <cstddef>
#include <string>

namespace horalis {

// The BEMERKUNG column of the month lists holds this many characters of a day's note.
inline constexpr std::size_t kDayNoteLength = 50;

struct Totals {
  double totalHours = 0;     // Gesamtstundenzahl
  double totalOvertime = 0;  // Überstunden, may be negative
  double vacationDays = 0;   // Urlaubstage: 1 a vacation day, 0.5 a half day
  int workingDays = 0;       // Arbeitstage
  int sickDays = 0;          // Krankheitstage
  int saturdays = 0;         // Samstage
  int sundays = 0;           // Sonntage

  double dayOvertime = 0;  // overtime of the day just evaluated
  std::string dayNote;     // note of the day just evaluated, for the month lists
};

// Adds the period members of `part` (hours, overtime and the day counters; not the values
// of the day just evaluated) into `sum`: a year as the sum of its months.
void AddPeriod(Totals& sum, const Totals& part);

}  // namespace horalis
