// A day stamped with kommt and geht is the day typed into the main mask and saved with F2:
// the same month file and the same last-times file, byte for byte, also under the six-minute
// method, on a Saturday and on a holiday of the state set in horalis.cfg.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/calendar_date.h"
#include "common/clock_time.h"
#include "common/numbers.h"
#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "stamp_directory.h"
#include "support/file_bytes.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

struct Day {
  const char* what = "";
  CalendarDate date;
  const char* arrival = "";  // HH:MM
  const char* leave = "";
  std::optional<std::string> status;  // --status; nothing: the default the mask is given
  const char* typedStatus = "";       // the status typed into the mask
  const char* remark = "";            // UTF-8
  const char* method = "1";           // the calculation method of horalis.par
  const char* settings = "";          // horalis.cfg; empty: none
};

ParameterRecord ParametersOf(const Day& day) {
  ParameterRecord parameters = DefaultParameters();
  parameters[ParameterSlot::calculationMethod] = day.method;
  return parameters;
}

std::string Digits(const char* time) {
  return std::string(time, 2) + std::string(time + 3, 2);
}

struct Written {
  std::optional<std::string> month;
  std::optional<std::string> lastTimes;
};

std::string MonthFileOf(const CalendarDate& date) {
  return FormatInteger(date.year) + "." + TwoDigits(date.month);
}

// From anywhere in the mask: F1, the date, the times, the status and the first remark line.
void TypeDay(Scenario& s, const Day& day) {
  s.Press(Key::kF1).Type(TwoDigits(day.date.day)).Type(TwoDigits(day.date.month));
  s.Type(FormatInteger(day.date.year)).Type(Digits(day.arrival)).Type(Digits(day.leave));
  std::string remark = day.remark;
  // The remark line is typed out to its 52 cells, as a user leaves it with blanks.
  std::size_t characters = 0;
  for (const char c : remark)
    characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  remark.append(52 - characters, ' ');
  s.Type(day.typedStatus).Type(remark);
}

// Where two files' bytes part: empty when they are the same.
std::string FirstDifference(const std::string& stamped, const std::string& typed) {
  std::size_t at = 0;
  while (at < stamped.size() && at < typed.size() && stamped[at] == typed[at])
    ++at;
  if (at == stamped.size() && at == typed.size()) return "";
  return "from byte " + std::to_string(at) + ": stamped \"" + stamped.substr(at, 20) +
         "\", typed \"" + typed.substr(at, 20) + "\"";
}

Written TypedIntoTheMask(const Day& day) {
  Scenario s{day.date, {23, 59, 0, 0}};
  WriteParameterFile(ParametersOf(day));
  WriteLastTimesFile({"07:00", "15:12"});
  if (*day.settings != '\0') s.WriteFile("horalis.cfg", day.settings);
  s.StartWith(kDefaultPassword);
  TypeDay(s, day);
  s.Press(Key::kF2);
  EXPECT_EQ(s.Run(), std::nullopt);
  return {BytesOf(MonthFileOf(day.date)), BytesOf("horalis1.dat")};
}

Written Stamped(const Day& day) {
  StampDirectory d(ParametersOf(day));
  if (*day.settings != '\0') PutFile("horalis.cfg", day.settings);
  d.now = 23 * 60 + 59;
  d.today = day.date;
  EXPECT_EQ(d.Arrive(day.arrival).exitCode, kStampDone);
  StampRequest leave;
  leave.command = StampCommand::kLeave;
  leave.time = day.leave;
  leave.status = day.status;
  if (*day.remark != '\0') leave.remark = day.remark;
  const StampResult result = d.Run(leave);
  EXPECT_EQ(result.exitCode, kStampDone) << result.messages;
  return {BytesOf(MonthFileOf(day.date)), BytesOf("horalis1.dat")};
}

TEST(StampLikeF2, WritesTheBytesTheMaskWrites) {
  const Day days[] = {
      {"a weekday with a remark in code page 437",
       {2027, 1, 5},
       "08:00",
       "16:30",
       std::nullopt,
       "0",
       "Äpfel & Birnen für Ümit"},
      {"a Saturday", {2027, 1, 2}, "09:15", "13:00", std::nullopt, "7"},
      {"a Sunday without a coffee break", {2027, 1, 3}, "10:00", "12:00", "I", "I"},
      {"the six-minute method", {2027, 1, 4}, "07:03", "15:58", std::nullopt, "0", "", "2"},
      {"a holiday of the state, as a holiday",
       {2027, 1, 6},
       "08:00",
       "11:00",
       "B",
       "B",
       "",
       "1",
       "bundesland=BY\n"},
      {"a holiday of the state, worked",
       {2027, 1, 6},
       "06:30",
       "14:45",
       std::nullopt,
       "0",
       "Feiertagsdienst",
       "2",
       "bundesland=BY\n"},
      {"the last day of a month", {2027, 2, 28}, "00:00", "23:59", std::nullopt, "9"},
  };
  for (const Day& day : days) {
    SCOPED_TRACE(day.what);
    const Written typed = TypedIntoTheMask(day);
    const Written stamped = Stamped(day);
    ASSERT_TRUE(typed.month);
    ASSERT_TRUE(stamped.month);
    EXPECT_EQ(FirstDifference(*stamped.month, *typed.month), "");
    EXPECT_EQ(stamped.lastTimes, typed.lastTimes);
  }
}

// A day saved before, its leave set anew: on the mask the day is looked up, the leave typed
// over and saved with F2; stamped, it is a second geht with --ersetzen.
TEST(StampLikeF2, ANewLeaveOfASavedDayIsTheMasksChangedDay) {
  const Day day{
      "a day without a coffee break", {2027, 1, 5}, "08:00", "12:00", "4", "4", "Frühschicht"};
  std::string saved;
  {
    Scenario s{day.date, {23, 59, 0, 0}};
    s.StartInMask();
    TypeDay(s, day);
    s.Press(Key::kF2);
    EXPECT_EQ(s.Run(), std::nullopt);
    saved = *BytesOf("2027.01");
  }
  Written typed;
  {
    // A later start, the last times other than the day's: only the look-up shows its
    // arrival, status and remark.
    Scenario s{day.date, {23, 59, 0, 0}};
    s.WriteFile("2027.01", saved);
    s.StartInMask("07:00", "15:12");
    s.Press(Key::kF1).Type("05").Type("01").Type("2027");  // on to the arrival: the look-up
    s.Press(Key::kDown).Type("1715").Press(Key::kF2);
    EXPECT_EQ(s.Run(), std::nullopt);
    typed = {BytesOf("2027.01"), BytesOf("horalis1.dat")};
  }
  StampDirectory d;
  d.now = 23 * 60 + 59;
  ASSERT_EQ(d.Arrive(day.arrival).exitCode, kStampDone);
  StampRequest leave;
  leave.command = StampCommand::kLeave;
  leave.time = day.leave;
  leave.status = day.status;
  leave.remark = day.remark;
  ASSERT_EQ(d.Run(leave).exitCode, kStampDone);
  StampRequest again;
  again.command = StampCommand::kLeave;
  again.time = "17:15";
  again.replace = true;
  ASSERT_EQ(d.Run(again).exitCode, kStampDone);
  ASSERT_TRUE(typed.month);
  EXPECT_EQ(FirstDifference(*BytesOf("2027.01"), *typed.month), "");
  EXPECT_EQ(BytesOf("horalis1.dat"), typed.lastTimes);
}

}  // namespace
}  // namespace horalis::testing
