#include "account/check_shifts.h"

#include "common/clock_time.h"

namespace horalis::law_check {
namespace {

constexpr int kLastMinute = kMinutesPerDay - 1;  // 23:59

// Adds a day's deducted breaks (lunch and coffee break each on its own) to the shift.
void AddBreaks(const AccountDay& day, Shift& shift) {
  for (const double hours : {day.lunchBreak, day.coffeeBreak}) {
    const long minutes = BreakMinutes(hours);
    if (minutes == 0) continue;
    shift.deductedBreaks += minutes;
    (minutes >= kLeastRestBreak ? shift.restBreaks : shift.shortBreaks) += minutes;
  }
}

}  // namespace

std::vector<Shift> ShiftsOf(const Calendar& calendar) {
  std::vector<Shift> shifts;
  const AccountDay* open = nullptr;  // the last day added, when its shift may go on
  long openNumber = 0;
  for (const auto& [number, day] : calendar.Days()) {
    if (!TimesRecorded(*day)) {
      open = nullptr;
      continue;
    }
    const long dayStart = number * kMinutesPerDay;
    if (open != nullptr && openNumber + 1 == number && *day->arrival == 0) {
      // Across midnight: the shift runs on to this day's leave.
      Shift& shift = shifts.back();
      shift.end = dayStart + *day->leave;
      shift.acrossMidnight = true;
      AddBreaks(*day, shift);
    } else {
      Shift shift;
      shift.date = day->date;
      shift.begin = dayStart + *day->arrival;
      shift.end = dayStart + *day->leave;
      AddBreaks(*day, shift);
      shifts.push_back(shift);
    }
    // A leave at the day's last minute (or at 24:00) may go on after midnight; joined, the
    // shift counts up to the next day's leave, the minute before midnight included.
    if (*day->leave >= kLastMinute) {
      open = day;
      openNumber = number;
    } else {
      open = nullptr;
    }
  }
  return shifts;
}

std::string EndText(const Shift& shift) {
  return ClockText(static_cast<int>(shift.end % kMinutesPerDay)) + " am " +
         GermanText(DateOfDayNumber(shift.end / kMinutesPerDay));
}

}  // namespace horalis::law_check
