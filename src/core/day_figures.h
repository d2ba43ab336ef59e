// The evaluation of one stored day as a value: the record and the parameters in force in,
// the day's figures out. Nothing is changed and nothing is summed here; the reports add the
// figures into their totals (see evaluate_day.h), the account takes them one by one.
#pragma once

#include <string>
#include <string_view>

#include "core/day_record.h"
#include "core/parameter_record.h"

namespace horalis {

inline constexpr char kForeignPasswordNote[] = "DAS PASSWORT FUER DIESEN TAG STIMMT NICHT !";

// An hour setting of the parameters (hours per day, lunch and coffee break) as the
// evaluation reads it, H.MM: one hour digit, hundredths of an hour behind the point ("7.20"
// is 7.2 hours); a piece that does not convert counts as 0.
double HourValue(std::string_view text);

// What one day comes to.
struct DayFigures {
  double hours = 0;     // added to the total hours
  double overtime = 0;  // the day's overtime, may be negative
  int workingDays = 0;  // the day counters, 0 or 1 each (vacation 0.5 for a half day)
  double vacationDays = 0;
  int sickDays = 0;
  int saturdays = 0;
  int sundays = 0;
  std::string note;           // the month lists' note
  bool timesBlanked = false;  // the times are not listed: the lists show five blanks
  // Whether the hours are the time between arrival and leave less the breaks, and the
  // breaks so deducted (lunch and coffee break as the status takes them), each and their sum.
  bool hoursFromTimes = false;
  double lunchBreak = 0;
  double coffeeBreak = 0;
  double breaks = 0;
};

// The password rule: a day counts in a report only under the password it was saved with;
// `parameters` hold the password the report runs under.
bool SavedUnderPassword(const DayRecord& day, const ParameterRecord& parameters);

// The figures of a day the password rule keeps out: nothing counted, the times blanked,
// the note that says why.
DayFigures ForeignPasswordFigures();

// The day's figures under `parameters`, whatever password the day carries. For days whose
// times are not listed (vacation, half vacation day, sick, holiday, direct overtime) the
// figures say so.
DayFigures EvaluateDayFigures(const DayRecord& day, const ParameterRecord& parameters);

}  // namespace horalis
