// §5 of the working-time law: the rest between two shifts.
#include "account/check_calendar.h"
#include "account/check_shifts.h"
#include "common/clock_time.h"

namespace horalis::law_check {

void CheckRest(const Calendar& calendar, const CheckSettings& settings,
               std::vector<Finding>& findings) {
  const long minimum = static_cast<long>(settings.minimumRestHours) * kMinutesPerHour;
  const std::vector<Shift> shifts = ShiftsOf(calendar);
  for (std::size_t n = 0; n + 1 < shifts.size(); ++n) {
    const Shift& shift = shifts[n];
    const long rest = shifts[n + 1].begin - shift.end;
    if (rest >= minimum) continue;
    // The end of a shift across midnight lies on a day after the one the finding is dated.
    const std::string end = shift.end / kMinutesPerDay == DayNumber(shift.date)
                                ? ClockText(static_cast<int>(shift.end % kMinutesPerDay))
                                : EndText(shift);
    Add(findings, shift.date, CheckRule::kRest, "Ruhezeit " + Duration(rest) + " Std. nach " + end);
  }
}

}  // namespace horalis::law_check
