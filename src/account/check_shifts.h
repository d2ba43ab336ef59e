// The shifts of the stored days as the working-time law counts them: the time from begin
// to end less the rest breaks, however the evaluation pays it. A day that ends at 23:59 or
// 24:00 and a next day that begins at 00:00 are one shift across midnight, counted on the
// day it began; nothing of the stored days changes for it.
#pragma once

#include <string>
#include <vector>

#include "account/check_calendar.h"

namespace horalis::law_check {

// A break of less than this is no rest break (§4 sentence 2).
inline constexpr long kLeastRestBreak = 15;

struct Shift {
  CalendarDate date;            // the day it began
  long begin = 0;               // minutes counted from day 0: DayNumber * 1440 + the arrival
  long end = 0;                 // the same for the leave
  long deductedBreaks = 0;      // every break the days' status deducted, in whole minutes
  long restBreaks = 0;          // of them, those of at least 15 minutes: the law's rest breaks
  long shortBreaks = 0;         // those under 15 minutes, which are none
  bool acrossMidnight = false;  // two or more stored days make it

  long Presence() const { return end - begin; }
  // The working time of the law: the presence less the rest breaks.
  long Worked() const { return Presence() - restBreaks; }
};

// Every shift of the days with times, in order.
std::vector<Shift> ShiftsOf(const Calendar& calendar);

// "08:00 am 02.01.2026": the end of a shift, with its day.
std::string EndText(const Shift& shift);

}  // namespace horalis::law_check
