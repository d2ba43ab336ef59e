#include "core/evaluate_day.h"

#include <gtest/gtest.h>

#include <string>

#include "support/default_password.h"

namespace horalis {
namespace {

// The parameters of most cases: target 8.00, lunch 0.50, coffee break 0.25, begin 07:00.
ParameterRecord Parameters(const std::string& method) {
  ParameterRecord parameters = DefaultParameters();
  parameters[ParameterSlot::hoursPerDay] = "8.00";
  parameters[ParameterSlot::lunchBreak] = "0.50";
  parameters[ParameterSlot::coffeeBreak] = "0.25";
  parameters[ParameterSlot::workBegin] = "07:00";
  parameters[ParameterSlot::calculationMethod] = method;
  return parameters;
}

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

struct Expected {
  double hours;
  double dayOvertime;  // also the total overtime of a single day
  std::string note;
  int working;
  double vacation;
  int sick;
  int saturdays;
  int sundays;
  bool blanked;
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
       {8.25, 0.25, "", 1, 0, 0, 0, 0, false}},
      {"minutes as a fraction of the hour",
       "1",
       Day("0", "07:00", "16:30"),
       {8.75, 0.75, "", 1, 0, 0, 0, 0, false}},
      {"normal day, six-minute steps: arrival 7.1, leave 16.0",
       "2",
       Day("0", "07:00", "16:00"),
       {8.15, 0.15, "", 1, 0, 0, 0, 0, false}},
      {"an arrival before the begin counts from the begin",
       "2",
       Day("0", "06:40", "16:00"),
       {8.15, 0.15, "", 1, 0, 0, 0, 0, false}},
      {"status A counts the time before the begin",
       "2",
       Day("A", "06:40", "16:00"),
       {8.55, 0.55, "STUNDENBERECHNUNG VOR 07:00", 1, 0, 0, 0, 0, false}},
      {"status A, minute-exact, counts as a normal day",
       "1",
       Day("A", "06:40", "16:00"),
       {8.583333333, 0.583333333, "", 1, 0, 0, 0, 0, false}},
      {"arrival 07:05 is 7.1, leave 16:05 is 16.0",
       "2",
       Day("0", "07:05", "16:05"),
       {8.15, 0.15, "", 1, 0, 0, 0, 0, false}},
      {"arrival 07:06 is 7.2, leave 16:06 is 16.1",
       "2",
       Day("0", "07:06", "16:06"),
       {8.15, 0.15, "", 1, 0, 0, 0, 0, false}},
      {"leave 16:59 is 16.9",
       "2",
       Day("0", "07:06", "16:59"),
       {8.95, 0.95, "", 1, 0, 0, 0, 0, false}},
      {"arrival 07:54 is 8.0",
       "2",
       Day("0", "07:54", "16:00"),
       {7.25, -0.75, "", 1, 0, 0, 0, 0, false}},
      {"arrival and leave in one step",
       "2",
       Day("6", "07:01", "07:04"),
       {-0.1, -8.1, "OHNE PAUSE/MITTAG", 1, 0, 0, 0, 0, false}},
      {"without coffee break",
       "1",
       Day("4", "07:00", "16:00"),
       {8.5, 0.5, "OHNE PAUSE", 1, 0, 0, 0, 0, false}},
      {"without lunch",
       "1",
       Day("5", "07:00", "16:00"),
       {8.75, 0.75, "OHNE MITTAG", 1, 0, 0, 0, 0, false}},
      {"without both",
       "1",
       Day("6", "07:00", "16:00"),
       {9.0, 1.0, "OHNE PAUSE/MITTAG", 1, 0, 0, 0, 0, false}},
      {"Saturday: all overtime",
       "1",
       Day("7", "08:00", "12:00"),
       {3.25, 3.25, "SAMSTAG", 1, 0, 0, 1, 0, false}},
      {"Saturday without coffee break",
       "1",
       Day("F", "08:00", "12:00"),
       {3.5, 3.5, "SAMSTAG OHNE PAUSE", 1, 0, 0, 1, 0, false}},
      {"Saturday without lunch",
       "1",
       Day("G", "08:00", "12:00"),
       {3.75, 3.75, "SAMSTAG OHNE MITTAG", 1, 0, 0, 1, 0, false}},
      {"Saturday without both",
       "1",
       Day("H", "08:00", "12:00"),
       {4.0, 4.0, "SAMSTAG OHNE PAUSE/MITTAG", 1, 0, 0, 1, 0, false}},
      {"Sunday", "1", Day("9", "08:00", "12:00"), {3.25, 3.25, "SONNTAG", 1, 0, 0, 0, 1, false}},
      {"Sunday without coffee break",
       "1",
       Day("I", "08:00", "12:00"),
       {3.5, 3.5, "SONNTAG OHNE PAUSE", 1, 0, 0, 0, 1, false}},
      {"Sunday without lunch",
       "1",
       Day("J", "08:00", "12:00"),
       {3.75, 3.75, "SONNTAG OHNE MITTAG", 1, 0, 0, 0, 1, false}},
      {"Sunday without both",
       "2",
       Day("K", "08:00", "12:00"),
       {3.9, 3.9, "SONNTAG OHNE PAUSE/MITTAG", 1, 0, 0, 0, 1, false}},
      {"half day of vacation",
       "1",
       Day("2", "07:00", "11:00"),
       {3.25, 0, "HALBER TAG URLAUB", 1, 0.5, 0, 0, 0, true}},
      {"half day without coffee break",
       "1",
       Day("C", "07:00", "11:00"),
       {3.5, 0, "HALBER TAG URLAUB OHNE PAUSE", 1, 0.5, 0, 0, 0, true}},
      {"half day without lunch",
       "1",
       Day("D", "07:00", "11:00"),
       {3.75, 0, "HALBER TAG URLAUB OHNE MITTAG", 1, 0.5, 0, 0, 0, true}},
      {"half day without both",
       "2",
       Day("E", "07:00", "11:00"),
       {3.9, 0, "HALBER TAG URLAUB OHNE PAUSE/MITTAG", 1, 0.5, 0, 0, 0, true}},
      {"vacation counts the target",
       "1",
       Day("1", "07:00", "16:00"),
       {8.0, 0, "URLAUB", 0, 1, 0, 0, 0, true}},
      {"sick counts the target",
       "2",
       Day("3", "07:00", "16:00"),
       {8.0, 0, "KRANK", 0, 0, 1, 0, 0, true}},
      {"holiday counts the target",
       "1",
       Day("B", "00:00", "00:00"),
       {8.0, 0, "FEIERTAG", 1, 0, 0, 0, 0, true}},
      {"direct overtime",
       "1",
       Day("8", "00:00", "00:00", "002:5"),
       {2.5, 2.5, "UEBERSTUNDEN - DIREKTEINGABE", 1, 0, 0, 0, 0, true}},
      {"direct overtime in exponent form: the hours count as 0, the tenths stand",
       "1",
       Day("8", "00:00", "00:00", "9E9:9"),
       {0.9, 0.9, "UEBERSTUNDEN - DIREKTEINGABE", 1, 0, 0, 0, 0, true}},
      {"direct overtime of nothing still notes it",
       "2",
       Day("8", "00:00", "00:00", "000:0"),
       {0, 0, "UEBERSTUNDEN - DIREKTEINGABE", 1, 0, 0, 0, 0, true}},
      {"status 8 without overtime counts nothing",
       "1",
       Day("8", "07:00", "16:00"),
       {0, 0, "", 1, 0, 0, 0, 0, false}},
      {"overtime text wins over any status, after the counters",
       "1",
       Day("1", "07:00", "16:00", "001:5"),
       {1.5, 1.5, "UEBERSTUNDEN - DIREKTEINGABE", 0, 1, 0, 0, 0, true}},
      {"a code outside the list counts only as a working day",
       "1",
       Day("X", "07:00", "16:00"),
       {0, 0, "", 1, 0, 0, 0, 0, false}},
      {"another password counts nothing",
       "1",
       Day("0", "07:00", "16:00", "     ", "other"),
       {0, 0, kForeignPasswordNote, 0, 0, 0, 0, 0, true}},
      {"a negative working time is added unchanged",
       "1",
       Day("0", "08:30", "08:10"),
       {-1.083333333, -9.083333333, "", 1, 0, 0, 0, 0, false}},
      {"a negative minute is clamped in six-minute steps",
       "2",
       Day("0", "07:-1", "16:00"),
       {8.15, 0.15, "", 1, 0, 0, 0, 0, false}},
      {"a negative minute enters the minute-exact sum",
       "1",
       Day("0", "07:-6", "16:00"),
       {8.35, 0.35, "", 1, 0, 0, 0, 0, false}},
      {"any other method counts minute-exact",
       "3",
       Day("A", "06:40", "16:00"),
       {8.583333333, 0.583333333, "", 1, 0, 0, 0, 0, false}},
  };
  for (const Case& c : cases)
    Check(c, Parameters(c.method));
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
       {"", "1", Day("1", "07:00", "16:00"), {7.2, 0, "URLAUB", 0, 1, 0, 0, 0, true}}},
      {"a changed lunch break changes the result",
       ParameterSlot::lunchBreak,
       "0.75",
       {"", "1", Day("0", "07:00", "16:00"), {8.0, 0, "", 1, 0, 0, 0, 0, false}}},
      {"an hour digit that does not convert counts as 0",
       ParameterSlot::hoursPerDay,
       "x.20",
       {"", "1", Day("B", "07:00", "16:00"), {0.2, 0, "FEIERTAG", 1, 0, 0, 0, 0, true}}},
      {"a piece with a trailing blank counts as 0",
       ParameterSlot::lunchBreak,
       "0.5 ",
       {"", "1", Day("0", "07:00", "16:00"), {8.75, 0.75, "", 1, 0, 0, 0, 0, false}}},
      {"a text too short has empty pieces",
       ParameterSlot::coffeeBreak,
       "1",
       {"", "1", Day("0", "07:00", "16:00"), {7.5, -0.5, "", 1, 0, 0, 0, 0, false}}},
      {"the note quotes the begin as typed",
       ParameterSlot::workBegin,
       "06:30",
       {"",
        "2",
        Day("A", "06:00", "16:00"),
        {9.15, 1.15, "STUNDENBERECHNUNG VOR 06:30", 1, 0, 0, 0, 0, false}}},
      {"a work begin longer than its field is cut with the note to 50 characters",
       ParameterSlot::workBegin,
       "06:30" + std::string(60, 'X'),
       {"",
        "2",
        Day("A", "06:00", "16:00"),
        {9.15, 1.15, "STUNDENBERECHNUNG VOR 06:30" + std::string(23, 'X'), 1, 0, 0, 0, 0, false}}},
      {"a later begin moves the arrival further",
       ParameterSlot::workBegin,
       "07:30",
       {"", "2", Day("0", "07:10", "16:00"), {7.65, -0.35, "", 1, 0, 0, 0, 0, false}}},
      {"a begin with letters counts as the full hour",
       ParameterSlot::workBegin,
       "07:xx",
       {"", "2", Day("0", "06:40", "16:00"), {8.15, 0.15, "", 1, 0, 0, 0, 0, false}}},
  };
  for (const ParameterCase& c : cases) {
    ParameterRecord parameters = Parameters(c.day.method);
    parameters[c.slot] = c.text;
    Case day = c.day;
    day.what = c.what;
    Check(day, parameters);
  }
}

TEST(EvaluateDay, DaysAddUpAndTheDayValuesStartAfresh) {
  const ParameterRecord parameters = Parameters("1");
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

}  // namespace
}  // namespace horalis
