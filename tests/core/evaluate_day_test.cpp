#include "core/evaluate_day.h"

#include <gtest/gtest.h>

#include <string>

#include "support/default_password.h"
#include "support/parameter_records.h"

namespace horalis {
namespace {

using testing::EightHourParameters;

DayRecord Day(const std::string& status, const std::string& arrival, const std::string& leave,
              const std::string& overtime = "     ",
              const std::string& password = std::string(testing::kDefaultPassword)) {
  DayRecord record;
  record.SetText(day_field::kDayMark, "05");
  record.SetText(day_field::kArriveTime, arrival);
  record.SetText(day_field::kLeaveTime, leave);
  record.SetText(day_field::kOvertimeText, overtime);
  record.SetText(day_field::kStatus, status);
  record.SetText(day_field::kPassword, password);
  return record;
}

// What the day adds to the totals; a case names only what is not zero or empty.
struct Expected {
  double hours = 0;
  double dayOvertime = 0;  // also the total overtime of a single day
  std::string note = "";
  int working = 0;
  double vacation = 0;
  int sick = 0;
  int saturdays = 0;
  int sundays = 0;
  bool blanked = false;  // arrival and leave blanked in the day buffer
};

struct Case {
  const char* what;
  std::string method;
  DayRecord day;
  Expected expected;
};

void Check(const Case& c, const ParameterRecord& parameters) {
  DayRecord buffer = c.day;
  Totals totals;
  EvaluateDay(buffer, parameters, totals);
  const Expected& e = c.expected;
  SCOPED_TRACE(c.what);
  EXPECT_NEAR(totals.totalHours, e.hours, 1e-9);
  EXPECT_NEAR(totals.dayOvertime, e.dayOvertime, 1e-9);
  EXPECT_NEAR(totals.totalOvertime, e.dayOvertime, 1e-9);
  EXPECT_EQ(totals.dayNote, e.note);
  EXPECT_EQ(totals.workingDays, e.working);
  EXPECT_EQ(totals.vacationDays, e.vacation);
  EXPECT_EQ(totals.sickDays, e.sick);
  EXPECT_EQ(totals.saturdays, e.saturdays);
  EXPECT_EQ(totals.sundays, e.sundays);
  const bool blanked = buffer.Text(day_field::kArriveTime) == "     " &&
                       buffer.Text(day_field::kLeaveTime) == "     ";
  EXPECT_EQ(blanked, e.blanked);
  if (!e.blanked) {
    EXPECT_EQ(buffer, c.day);  // nothing else in the buffer changes
  }
}

TEST(EvaluateDay, EveryStatus) {
  const Case cases[] = {
      {"normal day, minute-exact",
       "1",
       Day("0", "07:00", "16:00"),
       {.hours = 8.25, .dayOvertime = 0.25, .working = 1}},
      {"minutes as a fraction of the hour",
       "1",
       Day("0", "07:00", "16:30"),
       {.hours = 8.75, .dayOvertime = 0.75, .working = 1}},
      {"normal day, six-minute steps: arrival 7.1, leave 16.0",
       "2",
       Day("0", "07:00", "16:00"),
       {.hours = 8.15, .dayOvertime = 0.15, .working = 1}},
      {"an arrival before the begin counts from the begin",
       "2",
       Day("0", "06:40", "16:00"),
       {.hours = 8.15, .dayOvertime = 0.15, .working = 1}},
      {"status A counts the time before the begin",
       "2",
       Day("A", "06:40", "16:00"),
       {.hours = 8.55, .dayOvertime = 0.55, .note = "STUNDENBERECHNUNG VOR 07:00", .working = 1}},
      {"status A, minute-exact, counts as a normal day",
       "1",
       Day("A", "06:40", "16:00"),
       {.hours = 8.583333333, .dayOvertime = 0.583333333, .working = 1}},
      {"arrival 07:05 is 7.1, leave 16:05 is 16.0",
       "2",
       Day("0", "07:05", "16:05"),
       {.hours = 8.15, .dayOvertime = 0.15, .working = 1}},
      {"arrival 07:06 is 7.2, leave 16:06 is 16.1",
       "2",
       Day("0", "07:06", "16:06"),
       {.hours = 8.15, .dayOvertime = 0.15, .working = 1}},
      {"leave 16:59 is 16.9",
       "2",
       Day("0", "07:06", "16:59"),
       {.hours = 8.95, .dayOvertime = 0.95, .working = 1}},
      {"arrival 07:54 is 8.0",
       "2",
       Day("0", "07:54", "16:00"),
       {.hours = 7.25, .dayOvertime = -0.75, .working = 1}},
      {"arrival and leave in one step",
       "2",
       Day("6", "07:01", "07:04"),
       {.hours = -0.1, .dayOvertime = -8.1, .note = "OHNE PAUSE/MITTAG", .working = 1}},
      {"without coffee break",
       "1",
       Day("4", "07:00", "16:00"),
       {.hours = 8.5, .dayOvertime = 0.5, .note = "OHNE PAUSE", .working = 1}},
      {"without lunch",
       "1",
       Day("5", "07:00", "16:00"),
       {.hours = 8.75, .dayOvertime = 0.75, .note = "OHNE MITTAG", .working = 1}},
      {"without both",
       "1",
       Day("6", "07:00", "16:00"),
       {.hours = 9.0, .dayOvertime = 1.0, .note = "OHNE PAUSE/MITTAG", .working = 1}},
      {"Saturday: all overtime",
       "1",
       Day("7", "08:00", "12:00"),
       {.hours = 3.25, .dayOvertime = 3.25, .note = "SAMSTAG", .working = 1, .saturdays = 1}},
      {"Saturday without coffee break",
       "1",
       Day("F", "08:00", "12:00"),
       {.hours = 3.5,
        .dayOvertime = 3.5,
        .note = "SAMSTAG OHNE PAUSE",
        .working = 1,
        .saturdays = 1}},
      {"Saturday without lunch",
       "1",
       Day("G", "08:00", "12:00"),
       {.hours = 3.75,
        .dayOvertime = 3.75,
        .note = "SAMSTAG OHNE MITTAG",
        .working = 1,
        .saturdays = 1}},
      {"Saturday without both",
       "1",
       Day("H", "08:00", "12:00"),
       {.hours = 4.0,
        .dayOvertime = 4.0,
        .note = "SAMSTAG OHNE PAUSE/MITTAG",
        .working = 1,
        .saturdays = 1}},
      {"Sunday",
       "1",
       Day("9", "08:00", "12:00"),
       {.hours = 3.25, .dayOvertime = 3.25, .note = "SONNTAG", .working = 1, .sundays = 1}},
      {"Sunday without coffee break",
       "1",
       Day("I", "08:00", "12:00"),
       {.hours = 3.5,
        .dayOvertime = 3.5,
        .note = "SONNTAG OHNE PAUSE",
        .working = 1,
        .sundays = 1}},
      {"Sunday without lunch",
       "1",
       Day("J", "08:00", "12:00"),
       {.hours = 3.75,
        .dayOvertime = 3.75,
        .note = "SONNTAG OHNE MITTAG",
        .working = 1,
        .sundays = 1}},
      {"Sunday without both",
       "2",
       Day("K", "08:00", "12:00"),
       {.hours = 3.9,
        .dayOvertime = 3.9,
        .note = "SONNTAG OHNE PAUSE/MITTAG",
        .working = 1,
        .sundays = 1}},
      {"half day of vacation",
       "1",
       Day("2", "07:00", "11:00"),
       {.hours = 3.25,
        .note = "HALBER TAG URLAUB",
        .working = 1,
        .vacation = 0.5,
        .blanked = true}},
      {"half day without coffee break",
       "1",
       Day("C", "07:00", "11:00"),
       {.hours = 3.5,
        .note = "HALBER TAG URLAUB OHNE PAUSE",
        .working = 1,
        .vacation = 0.5,
        .blanked = true}},
      {"half day without lunch",
       "1",
       Day("D", "07:00", "11:00"),
       {.hours = 3.75,
        .note = "HALBER TAG URLAUB OHNE MITTAG",
        .working = 1,
        .vacation = 0.5,
        .blanked = true}},
      {"half day without both",
       "2",
       Day("E", "07:00", "11:00"),
       {.hours = 3.9,
        .note = "HALBER TAG URLAUB OHNE PAUSE/MITTAG",
        .working = 1,
        .vacation = 0.5,
        .blanked = true}},
      {"vacation counts the target",
       "1",
       Day("1", "07:00", "16:00"),
       {.hours = 8.0, .note = "URLAUB", .vacation = 1, .blanked = true}},
      {"sick counts the target",
       "2",
       Day("3", "07:00", "16:00"),
       {.hours = 8.0, .note = "KRANK", .sick = 1, .blanked = true}},
      {"holiday counts the target",
       "1",
       Day("B", "00:00", "00:00"),
       {.hours = 8.0, .note = "FEIERTAG", .working = 1, .blanked = true}},
      {"direct overtime",
       "1",
       Day("8", "00:00", "00:00", "002:5"),
       {.hours = 2.5,
        .dayOvertime = 2.5,
        .note = "UEBERSTUNDEN - DIREKTEINGABE",
        .working = 1,
        .blanked = true}},
      {"direct overtime in exponent form: the hours count as 0, the tenths stand",
       "1",
       Day("8", "00:00", "00:00", "9E9:9"),
       {.hours = 0.9,
        .dayOvertime = 0.9,
        .note = "UEBERSTUNDEN - DIREKTEINGABE",
        .working = 1,
        .blanked = true}},
      {"direct overtime of nothing still notes it",
       "2",
       Day("8", "00:00", "00:00", "000:0"),
       {.note = "UEBERSTUNDEN - DIREKTEINGABE", .working = 1, .blanked = true}},
      {"status 8 without overtime counts nothing", "1", Day("8", "07:00", "16:00"), {.working = 1}},
      {"overtime text wins over any status, after the counters",
       "1",
       Day("1", "07:00", "16:00", "001:5"),
       {.hours = 1.5,
        .dayOvertime = 1.5,
        .note = "UEBERSTUNDEN - DIREKTEINGABE",
        .vacation = 1,
        .blanked = true}},
      {"a code outside the list counts only as a working day",
       "1",
       Day("X", "07:00", "16:00"),
       {.working = 1}},
      {"another password counts nothing",
       "1",
       Day("0", "07:00", "16:00", "     ", "other"),
       {.note = kForeignPasswordNote, .blanked = true}},
      {"a negative working time is added unchanged",
       "1",
       Day("0", "08:30", "08:10"),
       {.hours = -1.083333333, .dayOvertime = -9.083333333, .working = 1}},
      {"a negative minute is clamped in six-minute steps",
       "2",
       Day("0", "07:-1", "16:00"),
       {.hours = 8.15, .dayOvertime = 0.15, .working = 1}},
      {"a negative minute enters the minute-exact sum",
       "1",
       Day("0", "07:-6", "16:00"),
       {.hours = 8.35, .dayOvertime = 0.35, .working = 1}},
      {"any other method counts minute-exact",
       "3",
       Day("A", "06:40", "16:00"),
       {.hours = 8.583333333, .dayOvertime = 0.583333333, .working = 1}},
  };
  for (const Case& c : cases)
    Check(c, EightHourParameters(c.method));
}

TEST(EvaluateDay, ParametersAreTakenFromFixedPositions) {
  struct ParameterCase {
    const char* what;
    ParameterSlot slot;
    std::string text;
    Case day;
  } cases[] = {
      {"7.20 is 7.2 hours",
       ParameterSlot::hoursPerDay,
       "7.20",
       {"",
        "1",
        Day("1", "07:00", "16:00"),
        {.hours = 7.2, .note = "URLAUB", .vacation = 1, .blanked = true}}},
      {"a changed lunch break changes the result",
       ParameterSlot::lunchBreak,
       "0.75",
       {"", "1", Day("0", "07:00", "16:00"), {.hours = 8.0, .working = 1}}},
      {"an hour digit that does not convert counts as 0",
       ParameterSlot::hoursPerDay,
       "x.20",
       {"",
        "1",
        Day("B", "07:00", "16:00"),
        {.hours = 0.2, .note = "FEIERTAG", .working = 1, .blanked = true}}},
      {"a piece with a trailing blank counts as 0",
       ParameterSlot::lunchBreak,
       "0.5 ",
       {"", "1", Day("0", "07:00", "16:00"), {.hours = 8.75, .dayOvertime = 0.75, .working = 1}}},
      {"a text too short has empty pieces",
       ParameterSlot::coffeeBreak,
       "1",
       {"", "1", Day("0", "07:00", "16:00"), {.hours = 7.5, .dayOvertime = -0.5, .working = 1}}},
      {"the note quotes the begin as typed",
       ParameterSlot::workBegin,
       "06:30",
       {"",
        "2",
        Day("A", "06:00", "16:00"),
        {.hours = 9.15, .dayOvertime = 1.15, .note = "STUNDENBERECHNUNG VOR 06:30", .working = 1}}},
      {"a work begin longer than its field is cut with the note to 50 characters",
       ParameterSlot::workBegin,
       "06:30" + std::string(60, 'X'),
       {"",
        "2",
        Day("A", "06:00", "16:00"),
        {.hours = 9.15,
         .dayOvertime = 1.15,
         .note = "STUNDENBERECHNUNG VOR 06:30" + std::string(23, 'X'),
         .working = 1}}},
      {"a later begin moves the arrival further",
       ParameterSlot::workBegin,
       "07:30",
       {"", "2", Day("0", "07:10", "16:00"), {.hours = 7.65, .dayOvertime = -0.35, .working = 1}}},
      {"a begin with letters counts as the full hour",
       ParameterSlot::workBegin,
       "07:xx",
       {"", "2", Day("0", "06:40", "16:00"), {.hours = 8.15, .dayOvertime = 0.15, .working = 1}}},
  };
  for (const ParameterCase& c : cases) {
    ParameterRecord parameters = EightHourParameters(c.day.method);
    parameters[c.slot] = c.text;
    Case day = c.day;
    day.what = c.what;
    Check(day, parameters);
  }
}

TEST(EvaluateDay, DaysAddUpAndTheDayValuesStartAfresh) {
  const ParameterRecord parameters = EightHourParameters("1");
  Totals totals;
  DayRecord first = Day("0", "07:00", "17:00");   // 10 - 0.75 = 9.25 hours, 1.25 over
  DayRecord second = Day("5", "07:00", "14:00");  // 7 - 0.25 = 6.75 hours, 1.25 short
  DayRecord third = Day("1", "07:00", "16:00");   // vacation: the target, 8 hours
  EvaluateDay(first, parameters, totals);
  EvaluateDay(second, parameters, totals);
  EXPECT_EQ(totals.dayNote, "OHNE MITTAG");
  EvaluateDay(third, parameters, totals);
  EXPECT_NEAR(totals.totalHours, 24.0, 1e-9);
  EXPECT_NEAR(totals.totalOvertime, 0.0, 1e-9);
  EXPECT_EQ(totals.dayOvertime, 0);
  EXPECT_EQ(totals.dayNote, "URLAUB");
  EXPECT_EQ(totals.workingDays, 2);
  EXPECT_EQ(totals.vacationDays, 1);
}

TEST(EvaluateDayFigures, TheBreaksDeductedFromTheTimesBetween) {
  const struct {
    DayRecord day;
    bool hoursFromTimes;
    double breaks;
  } cases[] = {
      {Day("0", "07:00", "16:00"), true, 0.75},
      {Day("4", "07:00", "16:00"), true, 0.5},   // without coffee break
      {Day("5", "07:00", "16:00"), true, 0.25},  // without lunch
      {Day("6", "07:00", "16:00"), true, 0},
      {Day("A", "06:00", "16:00"), true, 0.75},
      {Day("2", "07:00", "11:00"), true, 0.75},  // half vacation day: its times count
      {Day("D", "07:00", "11:00"), true, 0.25},
      {Day("G", "07:00", "12:00"), true, 0.25},
      {Day("K", "07:00", "12:00"), true, 0},
      {Day("1", "07:00", "16:00"), false, 0},
      {Day("B", "07:00", "16:00"), false, 0},
      {Day("8", "00:00", "00:00", "002:5"), false, 0},
      {Day("8", "00:00", "00:00"), false, 0},
      {Day("0", "07:00", "16:00", "001:0"), false, 0},  // direct overtime replaces the times
      {Day("Z", "07:00", "16:00"), false, 0},
  };
  const ParameterRecord parameters = EightHourParameters("1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day.Text(day_field::kStatus) + " " + c.day.Text(day_field::kOvertimeText));
    const DayFigures figures = EvaluateDayFigures(c.day, parameters);
    EXPECT_EQ(figures.hoursFromTimes, c.hoursFromTimes);
    EXPECT_NEAR(figures.breaks, c.breaks, 1e-9);
  }
}

TEST(EvaluateDayFigures, ThePasswordRuleStandsApart) {
  const ParameterRecord parameters = EightHourParameters("1");
  const DayRecord own = Day("0", "07:00", "17:00");
  const DayRecord foreign = Day("0", "07:00", "17:00", "     ", "OTHER");
  EXPECT_TRUE(SavedUnderPassword(own, parameters));
  EXPECT_FALSE(SavedUnderPassword(foreign, parameters));

  // The figures themselves do not look at the password: both days come to 9.25 hours.
  const DayFigures figures = EvaluateDayFigures(foreign, parameters);
  EXPECT_NEAR(figures.hours, 9.25, 1e-9);
  EXPECT_NEAR(figures.overtime, 1.25, 1e-9);
  EXPECT_EQ(figures.workingDays, 1);
  EXPECT_FALSE(figures.timesBlanked);
}

}  // namespace
}  // namespace horalis
