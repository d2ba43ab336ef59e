#include "calc/evaluate_day.h"

#include <string>
#include <string_view>

#include "calc/six_minute_rounding.h"
#include "common/numbers.h"

namespace horalis {
namespace {

const std::string kBlankTime(5, ' ');

// H.MM: one hour digit, hundredths of an hour behind the point ("7.20" is 7.2 hours).
double HourValue(std::string_view text) {
  return NumberAt(text, 1, 1) + NumberAt(text, 3, 2) / 100;
}

struct Clock {
  double hour;
  double minute;
};
Clock TimeValue(std::string_view text) {
  return {NumberAt(text, 1, 2), NumberAt(text, 4, 2)};
}

// What a status does once the times are known.
enum class Counting {
  kWorked,        // worked hours; overtime is what exceeds the daily target
  kWeekend,       // worked hours, all of them overtime
  kHalfVacation,  // worked hours, no overtime, times not listed
  kTarget,        // the daily target, no overtime, times not listed
  kNothing,
};

struct StatusRule {
  char code;
  Counting counting;
  bool lunchDeducted;
  bool coffeeDeducted;
  const char* note;
};

// clang-format off
constexpr StatusRule kStatusRules[] = {
    {'0', Counting::kWorked,       true,  true,  ""},
    {'4', Counting::kWorked,       true,  false, "OHNE PAUSE"},
    {'5', Counting::kWorked,       false, true,  "OHNE MITTAG"},
    {'6', Counting::kWorked,       false, false, "OHNE PAUSE/MITTAG"},
    {'A', Counting::kWorked,       true,  true,  ""},  // the note depends on the method
    {'7', Counting::kWeekend,      true,  true,  "SAMSTAG"},
    {'F', Counting::kWeekend,      true,  false, "SAMSTAG OHNE PAUSE"},
    {'G', Counting::kWeekend,      false, true,  "SAMSTAG OHNE MITTAG"},
    {'H', Counting::kWeekend,      false, false, "SAMSTAG OHNE PAUSE/MITTAG"},
    {'9', Counting::kWeekend,      true,  true,  "SONNTAG"},
    {'I', Counting::kWeekend,      true,  false, "SONNTAG OHNE PAUSE"},
    {'J', Counting::kWeekend,      false, true,  "SONNTAG OHNE MITTAG"},
    {'K', Counting::kWeekend,      false, false, "SONNTAG OHNE PAUSE/MITTAG"},
    {'2', Counting::kHalfVacation, true,  true,  "HALBER TAG URLAUB"},
    {'C', Counting::kHalfVacation, true,  false, "HALBER TAG URLAUB OHNE PAUSE"},
    {'D', Counting::kHalfVacation, false, true,  "HALBER TAG URLAUB OHNE MITTAG"},
    {'E', Counting::kHalfVacation, false, false, "HALBER TAG URLAUB OHNE PAUSE/MITTAG"},
    {'1', Counting::kTarget,       false, false, "URLAUB"},
    {'3', Counting::kTarget,       false, false, "KRANK"},
    {'B', Counting::kTarget,       false, false, "FEIERTAG"},
};
// clang-format on

// The rule of a status text; "8" without directly entered overtime, and anything outside
// the codes, count nothing.
StatusRule RuleOf(const std::string& status) {
  if (status.size() == 1) {
    for (const StatusRule& rule : kStatusRules) {
      if (rule.code == status[0]) return rule;
    }
  }
  return {' ', Counting::kNothing, false, false, ""};
}

bool IsOneOf(const std::string& status, std::string_view codes) {
  return status.size() == 1 && codes.find(status[0]) != std::string_view::npos;
}

void Count(const std::string& status, Totals& totals) {
  if (!IsOneOf(status, "13")) ++totals.workingDays;
  if (status == "1") totals.vacationDays += 1;
  if (IsOneOf(status, "2CDE")) totals.vacationDays += 0.5;
  if (status == "3") ++totals.sickDays;
  if (IsOneOf(status, "9IJK")) ++totals.sundays;
  if (IsOneOf(status, "7FGH")) ++totals.saturdays;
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

  Count(status, totals);

  const std::string overtime = buffer.Text(day_field::kOvertimeText);
  if (overtime != kBlankTime) {
    totals.dayOvertime = NumberAt(overtime, 1, 3) + NumberAt(overtime, 5, 1) / 10;
    totals.totalOvertime += totals.dayOvertime;
    totals.totalHours += totals.dayOvertime;
    blankTimes();
    totals.dayNote = "UEBERSTUNDEN - DIREKTEINGABE";
    return;
  }

  const StatusRule rule = RuleOf(status);
  const double worked = span.leave - span.arrival - (rule.lunchDeducted ? lunch : 0.0) -
                        (rule.coffeeDeducted ? coffee : 0.0);
  totals.dayNote = rule.note;
  switch (rule.counting) {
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
