#include "account/today_target.h"

#include "account/account_hours.h"
#include "common/clock_time.h"
#include "common/numbers.h"
#include "core/day_figures.h"
#include "core/day_record.h"
#include "core/day_status.h"

namespace horalis {
namespace {

// Today's day as typed so far: the arrival, no leave yet, the status that counts its hours.
DayRecord TypedDay(std::string_view arrival, std::string_view status) {
  const DayStatus* typed = FindDayStatus(status);
  // A Saturday or Sunday has no target: every hour worked counts, from the breaks on.
  const bool countsHours = typed != nullptr && OvertimeFromTimes(*typed);
  DayRecord day;
  day.SetText(day_field::kArriveTime, arrival);
  day.SetText(day_field::kOvertimeText, "     ");
  day.SetText(day_field::kStatus, countsHours ? std::string(status) : "0");
  return day;
}

}  // namespace

std::optional<double> WorkedSoFar(std::string_view arrival, std::string_view status,
                                  const ParameterRecord& parameters, int now) {
  const std::optional<int> from = ClockMinute(arrival);
  if (!from || *from > now) return std::nullopt;
  DayRecord day = TypedDay(arrival, status);
  day.SetText(day_field::kLeaveTime, ClockText(now));
  return EvaluateDayFigures(day, parameters).hours;
}

std::optional<int> EarliestLeave(std::string_view arrival, std::string_view status,
                                 const ParameterRecord& parameters, double needed) {
  const std::optional<int> from = ClockMinute(arrival);
  if (!from) return std::nullopt;
  DayRecord day = TypedDay(arrival, status);
  for (int leave = *from; leave < 24 * 60; ++leave) {
    day.SetText(day_field::kLeaveTime, ClockText(leave));
    // Sums of hundredths leave residues; a figure that shows as reached is reached.
    const double overtime = EvaluateDayFigures(day, parameters).overtime;
    if (overtime >= needed || ShowsAsZero(overtime - needed, kAccountHourDecimals)) return leave;
  }
  return std::nullopt;
}

}  // namespace horalis
