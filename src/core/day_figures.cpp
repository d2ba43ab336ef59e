#include "core/day_figures.h"

#include <string>
#include <string_view>

#include "common/numbers.h"
#include "core/day_status.h"
#include "core/six_minute_rounding.h"
#include "core/totals.h"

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
void Count(const DayStatus* status, DayFigures& figures) {
  if (IsWorkingDay(status)) figures.workingDays = 1;
  if (status == nullptr) return;
  figures.vacationDays = status->vacationDays;
  if (status->sick) figures.sickDays = 1;
  if (status->sunday) figures.sundays = 1;
  if (status->saturday) figures.saturdays = 1;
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
// the status says that time before it counts.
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

bool SavedUnderPassword(const DayRecord& day, const ParameterRecord& parameters) {
  return day.Text(day_field::kPassword) == parameters[ParameterSlot::currentPassword];
}

DayFigures ForeignPasswordFigures() {
  DayFigures figures;
  figures.timesBlanked = true;
  figures.note = kForeignPasswordNote;
  return figures;
}

DayFigures EvaluateDayFigures(const DayRecord& day, const ParameterRecord& parameters) {
  DayFigures figures;
  const std::string status = day.Text(day_field::kStatus);
  const DayStatus* const dayStatus = FindDayStatus(status);
  Count(dayStatus, figures);

  const std::string overtime = day.Text(day_field::kOvertimeText);
  if (overtime != kBlankTime) {
    // Overtime entered directly, HHH:D, counts as hours and as overtime alike.
    figures.overtime = NumberAt(overtime, 1, 3) + NumberAt(overtime, 5, 1) / 10;
    figures.hours = figures.overtime;
    figures.timesBlanked = true;
    figures.note = "UEBERSTUNDEN - DIREKTEINGABE";
    return figures;
  }

  // "8" without directly entered overtime, and anything outside the codes, count nothing.
  if (dayStatus == nullptr) return figures;
  figures.note = dayStatus->note;
  const double target = HourValue(parameters[ParameterSlot::hoursPerDay]);
  if (!CountsTimeBetween(*dayStatus)) {
    // A vacation, sick or holiday day counts the daily target; "8" alone counts nothing.
    if (dayStatus->counting == Counting::kTarget) {
      figures.hours = target;
      figures.timesBlanked = true;
    }
    return figures;
  }

  const std::string& workBegin = parameters[ParameterSlot::workBegin];
  // Any method but "2" counts minute-exact: only "1" and "2" can be typed on the
  // parameter screen, and the minute-exact way is the first choice.
  const bool sixMinuteSteps = parameters[ParameterSlot::calculationMethod] == "2";
  const Clock arrival = TimeValue(day.Text(day_field::kArriveTime));
  const Clock leave = TimeValue(day.Text(day_field::kLeaveTime));
  const bool beforeBeginCounts = CountsBeforeWorkBegin(*dayStatus);
  const Span span = sixMinuteSteps
                        ? SixMinuteSteps(arrival, leave, TimeValue(workBegin), beforeBeginCounts)
                        : MinuteExact(arrival, leave);
  const DeductedBreaks breaks =
      BreaksOf(*dayStatus, HourValue(parameters[ParameterSlot::lunchBreak]),
               HourValue(parameters[ParameterSlot::coffeeBreak]));
  figures.hoursFromTimes = true;
  figures.lunchBreak = breaks.lunch;
  figures.coffeeBreak = breaks.coffee;
  figures.breaks = breaks.lunch + breaks.coffee;
  figures.hours = span.leave - span.arrival - breaks.lunch - breaks.coffee;
  switch (dayStatus->counting) {
    case Counting::kWorked:
      figures.overtime = figures.hours - target;
      // A work begin longer than its field (a file written elsewhere) is cut with the note.
      if (beforeBeginCounts && sixMinuteSteps)
        figures.note = ("STUNDENBERECHNUNG VOR " + workBegin).substr(0, kDayNoteLength);
      break;
    case Counting::kWeekend:
      figures.overtime = figures.hours;
      break;
    case Counting::kHalfVacation:
      figures.timesBlanked = true;
      break;
    case Counting::kTarget:
    case Counting::kNothing:
      break;
  }
  return figures;
}

}  // namespace horalis
