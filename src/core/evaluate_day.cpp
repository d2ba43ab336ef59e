#include "core/evaluate_day.h"

#include <string>
#include <string_view>

#include "common/numbers.h"
#include "core/day_status.h"
#include "core/six_minute_rounding.h"

namespace horalis {
namespace {

const std::string kBlankTime(5, ' ');

struct Clock {
  double hour;
  double minute;
};
Clock TimeValue(std::string_view text) {
  return {NumberAt(text, 1, 2), NumberAt(text, 4, 2)};
}

// The day counters of a status; any text that is no status counts as a working day.
void Count(const DayStatus* status, Totals& totals) {
  if (IsWorkingDay(status)) ++totals.workingDays;
  if (status == nullptr) return;
  totals.vacationDays += status->vacationDays;
  if (status->sick) ++totals.sickDays;
  if (status->sunday) ++totals.sundays;
  if (status->saturday) ++totals.saturdays;
}

struct Span {
  double arrival;
  double leave;
};

// Minute-exact: the minutes as a fraction of an hour (30 minutes give 0.5).
Span MinuteExact(const Clock& arrival, const Clock& leave) {
  return {arrival.hour + arrival.minute * 5 / 3 / 100, leave.hour + leave.minute * 5 / 3 / 100};
}

// Six-minute steps; an arrival before the work begin counts from the work begin, unless
// the status says that time before it counts ("A").
Span SixMinuteSteps(Clock arrival, const Clock& leave, const Clock& begin, bool beforeBeginCounts) {
  const double beginValue = (begin.hour + 0.1) + RoundDownTenths(begin.minute) / 10;
  const double arrivalValue = RoundUpTenths(arrival.minute) / 10 + arrival.hour;
  if (!beforeBeginCounts && arrivalValue < beginValue) arrival = begin;
  return {arrival.hour + RoundUpTenths(arrival.minute) / 10,
          leave.hour + RoundDownTenths(leave.minute) / 10};
}

}  // namespace

double HourValue(std::string_view text) {
  return NumberAt(text, 1, 1) + NumberAt(text, 3, 2) / 100;
}

void EvaluateDay(DayRecord& buffer, const ParameterRecord& parameters, Totals& totals) {
  totals.dayOvertime = 0;
  totals.dayNote.clear();
  const auto blankTimes = [&buffer] {
    buffer.SetText(day_field::kArriveTime, kBlankTime);
    buffer.SetText(day_field::kLeaveTime, kBlankTime);
  };

  if (buffer.Text(day_field::kPassword) != parameters[ParameterSlot::currentPassword]) {
    blankTimes();
    totals.dayNote = kForeignPasswordNote;
    return;
  }

  const double lunch = HourValue(parameters[ParameterSlot::lunchBreak]);
  const double coffee = HourValue(parameters[ParameterSlot::coffeeBreak]);
  const double target = HourValue(parameters[ParameterSlot::hoursPerDay]);
  const std::string status = buffer.Text(day_field::kStatus);
  const std::string& workBegin = parameters[ParameterSlot::workBegin];
  // Any method but "2" counts minute-exact: only "1" and "2" can be typed on the
  // parameter screen, and the minute-exact way is the first choice.
  const bool sixMinuteSteps = parameters[ParameterSlot::calculationMethod] == "2";
  const Clock arrival = TimeValue(buffer.Text(day_field::kArriveTime));
  const Clock leave = TimeValue(buffer.Text(day_field::kLeaveTime));
  const Span span = sixMinuteSteps
                        ? SixMinuteSteps(arrival, leave, TimeValue(workBegin), status == "A")
                        : MinuteExact(arrival, leave);

  const DayStatus* const dayStatus = FindDayStatus(status);
  Count(dayStatus, totals);

  const std::string overtime = buffer.Text(day_field::kOvertimeText);
  if (overtime != kBlankTime) {
    totals.dayOvertime = NumberAt(overtime, 1, 3) + NumberAt(overtime, 5, 1) / 10;
    totals.totalOvertime += totals.dayOvertime;
    totals.totalHours += totals.dayOvertime;
    blankTimes();
    totals.dayNote = "UEBERSTUNDEN - DIREKTEINGABE";
    return;
  }

  // "8" without directly entered overtime, and anything outside the codes, count nothing.
  if (dayStatus == nullptr) return;
  const double worked = span.leave - span.arrival - (dayStatus->lunchDeducted ? lunch : 0.0) -
                        (dayStatus->coffeeDeducted ? coffee : 0.0);
  totals.dayNote = dayStatus->note;
  switch (dayStatus->counting) {
    case Counting::kWorked:
      totals.totalHours += worked;
      totals.dayOvertime = worked - target;
      totals.totalOvertime += totals.dayOvertime;
      // A work begin longer than its field (a file written elsewhere) is cut with the note.
      if (status == "A" && sixMinuteSteps)
        totals.dayNote = ("STUNDENBERECHNUNG VOR " + workBegin).substr(0, kDayNoteLength);
      break;
    case Counting::kWeekend:
      totals.totalHours += worked;
      totals.dayOvertime = worked;
      totals.totalOvertime += worked;
      break;
    case Counting::kHalfVacation:
      totals.totalHours += worked;
      blankTimes();
      break;
    case Counting::kTarget:
      totals.totalHours += target;
      blankTimes();
      break;
    case Counting::kNothing:
      break;
  }
}

}  // namespace horalis
