// §5 of the working-time law: the rest between two days.
#include "account/check_calendar.h"

#include "common/clock_time.h"

namespace horalis::law_check {

void CheckRest(const Calendar& calendar, const CheckSettings& settings,
               std::vector<Finding>& findings) {
  const long minimum = static_cast<long>(settings.minimumRestHours) * kMinutesPerHour;
  for (const auto& [number, day] : calendar.Days()) {
    if (!TimesRecorded(*day)) continue;
    const AccountDay* next = calendar.DayAt(number + 1);
    if (next == nullptr || !TimesRecorded(*next)) continue;
    const long rest = kMinutesPerDay - *day->leave + *next->arrival;
    if (rest < minimum)
      Add(findings, day->date, CheckRule::kRest,
          "Ruhezeit " + Duration(rest) + " Std. nach " + ClockText(*day->leave));
  }
}

}  // namespace horalis::law_check
