// §6 (2) of the working-time law: a night worker's working day may go beyond 8 hours only
// when the calendar month evens it out to 8 hours a working day on average.
#include <optional>
#include <string>

#include "account/check_calendar.h"
#include "account/check_shifts.h"
#include "common/cp437.h"
#include "common/numbers.h"

namespace horalis::law_check {
namespace {

constexpr long kNightWorkerDay = 8L * kMinutesPerHour;

// The shifts that began in one calendar month.
struct Month {
  int year = 0;
  int month = 0;
  long worked = 0;                        // their working time under the law, in minutes
  long shifts = 0;                        // how many
  long longShifts = 0;                    // of them over 8 hours
  std::optional<CalendarDate> firstLong;  // the first of those

  void Judge(std::vector<Finding>& findings) const {
    if (!firstLong || worked <= kNightWorkerDay * shifts) return;
    // Rounded up to the minute, so that an average just over 8 hours never reads 8:00.
    const long average = (worked + shifts - 1) / shifts;
    Add(findings, *firstLong, CheckRule::kNightWork,
        Cp437ToUtf8(GermanMonthName(month)) + " " + FormatInteger(year) + ": " + Duration(average) +
            " Std. im Schnitt je Arbeitstag, " + FormatInteger(longShifts) +
            (longShifts == 1 ? " Tag" : " Tage") + " über 8 Std.");
  }
};

}  // namespace

void CheckNightWork(const Calendar& calendar, const CheckSettings& settings,
                    std::vector<Finding>& findings) {
  if (!settings.nightWorker) return;
  std::optional<Month> month;
  for (const Shift& shift : ShiftsOf(calendar)) {
    if (month && (month->year != shift.date.year || month->month != shift.date.month)) {
      month->Judge(findings);
      month.reset();
    }
    if (!month) {
      month = Month{};
      month->year = shift.date.year;
      month->month = shift.date.month;
    }
    month->worked += shift.Worked();
    ++month->shifts;
    if (shift.Worked() > kNightWorkerDay) {
      ++month->longShifts;
      if (!month->firstLong) month->firstLong = shift.date;
    }
  }
  if (month) month->Judge(findings);
}

}  // namespace horalis::law_check
