// The account's days in the export's JSON: each day of a month as the account counts it,
// the working days without a stored day in each month of a year, and the settings of
// horalis.cfg that decide which days owe their target. The figures are worked out by hand
// below; today is given, never the clock's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/calendar_date.h"
#include "core/parameter_file.h"
#include "core/parameter_record.h"
#include "export/export_command.h"
#include "support/file_bytes.h"
#include "support/month_file_fixture.h"
#include "support/parameter_records.h"
#include "support/temporary_directory.h"
#include "text_parts.h"

namespace horalis::testing {
namespace {

constexpr CalendarDate kToday{2024, 5, 28};  // a Tuesday

// May 2024 in Bavaria, the account from Monday 13 May (13.05. +1, 15.05. missing -8,
// 21.05. +2, 24.05. missing -8):
//   01.05. Tag der Arbeit, before the account's first day
//   10.05. 07:00-20:00, before the account's first day: it counts nothing
//   13.05. 07:00-16:00   9 hours   +1                      1
//   14.05. 07:00-18:00 under another password: nothing    1
//   15.05. no stored day, a Wednesday: owes 8              -7
//   16.05. 07:00-15:00   8 hours    0                     -7
//   17.05. vacation      8 hours    0                     -7
//   20.05. Pfingstmontag: no working day                  -7
//   21.05. 07:00-17:00  10 hours   +2                     -5
//   22., 23., 27.05. 07:00-15:00                          -5
//   24.05. no stored day, a Friday: owes 8                -13
//   28.05. today without a stored day: owes nothing yet   -13
//   30.05. Fronleichnam, 31.05. planned vacation: after today, no balance yet
// The month: worked 59, target 72 (nine working days), overtime -13, two days missing.
class MayInBavaria : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteParameterFile(testing::EightHoursWithoutBreaks());
    StoredDay foreign = Worked(14, "07:00", "18:00");
    foreign.password = "12345";
    WriteMonthFile("2024.05", {Worked(10, "07:00", "20:00"), Worked(13, "07:00", "16:00"), foreign,
                               Worked(16, "07:00", "15:00"), Worked(17, "", "", "1"),
                               Worked(21, "07:00", "17:00"), Worked(22, "07:00", "15:00"),
                               Worked(23, "07:00", "15:00"), Worked(27, "07:00", "15:00"),
                               Worked(31, "", "", "1")});
  }

  static ExportRun Export(const std::string& settings, const char* period) {
    PutFile("horalis.cfg", settings);
    return RunExport(
        {"--format", "json", period}, [] { return std::string(kDefaultPassword); }, kToday);
  }

  TemporaryDirectory directory_;
};

const std::string kSettings = "bundesland=BY\nkonto_beginn=2024-05-13\n";

// The day's line of the account's days, after its date.
std::string DayLine(int day, const std::string& rest) {
  return std::string(R"(      {"date": "2024-05-)") + (day < 10 ? "0" : "") + std::to_string(day) +
         "\", " + rest + "}";
}

TEST_F(MayInBavaria, EachDayOfTheMonthAsTheAccountCountsIt) {
  const ExportRun run = Export(kSettings, "2024.05");
  ASSERT_EQ(run.exitCode, 0) << run.messages;
  EXPECT_EQ(run.messages, "");
  const std::string& json = run.output;
  // clang-format off
  const struct {
    int day;
    const char* line;
  } days[] = {
      {1, R"("status": null, "holiday": "Tag der Arbeit", "missing": false, "counted": false, "worked": 0.000, "target": 0.000, "overtime": 0.000, "balance": 0.000)"},
      {10, R"("status": "0", "holiday": null, "missing": false, "counted": false, "worked": 0.000, "target": 0.000, "overtime": 0.000, "balance": 0.000)"},
      {13, R"("status": "0", "holiday": null, "missing": false, "counted": true, "worked": 9.000, "target": 8.000, "overtime": 1.000, "balance": 1.000)"},
      {14, R"("status": null, "holiday": null, "missing": false, "counted": false, "worked": 0.000, "target": 0.000, "overtime": 0.000, "balance": 1.000)"},
      {15, R"("status": null, "holiday": null, "missing": true, "counted": true, "worked": 0.000, "target": 8.000, "overtime": -8.000, "balance": -7.000)"},
      {17, R"("status": "1", "holiday": null, "missing": false, "counted": true, "worked": 8.000, "target": 8.000, "overtime": 0.000, "balance": -7.000)"},
      {19, R"("status": null, "holiday": null, "missing": false, "counted": false, "worked": 0.000, "target": 0.000, "overtime": 0.000, "balance": -7.000)"},
      {20, R"("status": null, "holiday": "Pfingstmontag", "missing": false, "counted": false, "worked": 0.000, "target": 0.000, "overtime": 0.000, "balance": -7.000)"},
      {21, R"("status": "0", "holiday": null, "missing": false, "counted": true, "worked": 10.000, "target": 8.000, "overtime": 2.000, "balance": -5.000)"},
      {24, R"("status": null, "holiday": null, "missing": true, "counted": true, "worked": 0.000, "target": 8.000, "overtime": -8.000, "balance": -13.000)"},
      {28, R"("status": null, "holiday": null, "missing": false, "counted": false, "worked": 0.000, "target": 0.000, "overtime": 0.000, "balance": -13.000)"},
      {29, R"("status": null, "holiday": null, "missing": false, "counted": false, "worked": 0.000, "target": 0.000, "overtime": 0.000, "balance": null)"},
      {30, R"("status": null, "holiday": "Fronleichnam", "missing": false, "counted": false, "worked": 0.000, "target": 0.000, "overtime": 0.000, "balance": null)"},
      {31, R"("status": "1", "holiday": null, "missing": false, "counted": false, "worked": 0.000, "target": 0.000, "overtime": 0.000, "balance": null)"},
  };
  // clang-format on
  for (const auto& day : days)
    EXPECT_TRUE(Holds(json, DayLine(day.day, day.line))) << day.day << ".05.\n" << json;
  // Every day of the month, one a line, after the month and before the closing balance.
  EXPECT_TRUE(Holds(json, "\n    ],\n    \"days\": [\n" + DayLine(1, days[0].line) + ",\n"))
      << json;
  EXPECT_TRUE(Holds(
      json, DayLine(31, days[std::size(days) - 1].line) + "\n    ],\n    \"closing\": -13.000,\n"))
      << json;
  std::size_t lines = 0;
  for (std::size_t at = json.find("      {\"date\": \"2024-05-"); at != std::string::npos;
       at = json.find("      {\"date\": \"2024-05-", at + 1))
    ++lines;
  EXPECT_EQ(lines, 31U);
  EXPECT_TRUE(Holds(json, R"({"month": "2024-05", "target": 72.000, "worked": 59.000, )"
                          R"("overtime": -13.000, "bookings": 0.000, "expired": 0.000, )"
                          R"("balance": -13.000, "missingDays": 2, "missingTarget": 16.000})"))
      << json;
}

// A year gives the missing days of each month, and no days: before the account's first day
// and after today none is missing.
TEST_F(MayInBavaria, AYearGivesTheMissingDaysOfEachMonth) {
  const ExportRun run = Export(kSettings, "2024");
  ASSERT_EQ(run.exitCode, 0) << run.messages;
  const std::string& json = run.output;
  EXPECT_TRUE(Holds(json, R"("balance": -13.000, "missingDays": 2, "missingTarget": 16.000},)"))
      << json;
  EXPECT_TRUE(Holds(json, R"({"month": "2024-04", "target": 0.000, "worked": 0.000, )"
                          R"("overtime": 0.000, "bookings": 0.000, "expired": 0.000, )"
                          R"("balance": 0.000, "missingDays": 0, "missingTarget": 0.000},)"))
      << json;
  EXPECT_TRUE(Holds(json, R"({"month": "2024-06", "target": 0.000, "worked": 0.000, )"
                          R"("overtime": 0.000, "bookings": 0.000, "expired": 0.000, )"
                          R"("balance": -13.000, "missingDays": 0, "missingTarget": 0.000},)"))
      << json;
  EXPECT_FALSE(Holds(json, "\"missing\": ")) << json;
  EXPECT_FALSE(Holds(json, "\n    \"days\": ")) << json;
}

// The settings that decide which days owe their target; one whose value does not read is
// named with the default the account uses instead.
TEST_F(MayInBavaria, TheSettingsOfTheMissingDays) {
  const struct {
    std::string settings;
    const char* month;  // May's figures from its overtime on
    std::string said;   // on standard error, also the line in "damaged"
  } cases[] = {
      {kSettings,
       R"("overtime": -13.000, "bookings": 0.000, "expired": 0.000, "balance": -13.000, )"
       R"("missingDays": 2, "missingTarget": 16.000})",
       ""},
      // The stored days alone: 15 and 24 May owe nothing.
      {kSettings + "fehltage=ignorieren\n",
       R"("overtime": 3.000, "bookings": 0.000, "expired": 0.000, "balance": 3.000, )"
       R"("missingDays": 0, "missingTarget": 0.000})",
       ""},
      // No Friday is a working day: only 15 May owes its target.
      {kSettings + "arbeitstage=Mo-Do\n",
       R"("overtime": -5.000, "bookings": 0.000, "expired": 0.000, "balance": -5.000, )"
       R"("missingDays": 1, "missingTarget": 8.000})",
       ""},
      {kSettings + "arbeitstage=Mo-Xx\n",
       R"("overtime": -13.000, "bookings": 0.000, "expired": 0.000, "balance": -13.000, )"
       R"("missingDays": 2, "missingTarget": 16.000})",
       "horalis.cfg Zeile 3 nicht lesbar, es gilt arbeitstage=Mo-Fr"},
      {kSettings + "fehltage=manchmal\n",
       R"("overtime": -13.000, "bookings": 0.000, "expired": 0.000, "balance": -13.000, )"
       R"("missingDays": 2, "missingTarget": 16.000})",
       "horalis.cfg Zeile 3 nicht lesbar, es gilt fehltage=soll"},
      // Without a first day that reads, the account begins on the first stored day, 10 May,
      // and its 5 hours' overtime count.
      {"bundesland=BY\nkonto_beginn=13.05.2024\n",
       R"("overtime": -8.000, "bookings": 0.000, "expired": 0.000, "balance": -8.000, )"
       R"("missingDays": 2, "missingTarget": 16.000})",
       "horalis.cfg Zeile 2 nicht lesbar, es gilt konto_beginn="},
      // A limit changes no figure.
      {kSettings + "gleitzeit_plus=viel\n",
       R"("overtime": -13.000, "bookings": 0.000, "expired": 0.000, "balance": -13.000, )"
       R"("missingDays": 2, "missingTarget": 16.000})",
       "horalis.cfg Zeile 3 nicht lesbar, es gilt gleitzeit_plus="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    const ExportRun run = Export(c.settings, "2024.05");
    ASSERT_EQ(run.exitCode, 0) << run.messages;
    EXPECT_TRUE(Holds(run.output, c.month)) << run.output;
    const bool owed = !Holds(c.settings, "fehltage=ignorieren");
    EXPECT_EQ(Holds(run.output, "\"missing\": true"), owed) << run.output;
    if (c.said.empty()) {
      EXPECT_EQ(run.messages, "");
      EXPECT_TRUE(Holds(run.output, "\"damaged\": [],")) << run.output;
    } else {
      EXPECT_EQ(run.messages, "horalis-export: " + c.said + "\n");
      const std::string line = c.said.substr(std::string("horalis.cfg Zeile ").size(), 1);
      EXPECT_TRUE(
          Holds(run.output, R"("damaged": [{"file": "horalis.cfg", "line": )" + line + "}]"))
          << run.output;
    }
  }
}

}  // namespace
}  // namespace horalis::testing
