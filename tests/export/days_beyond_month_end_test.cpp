// A month file holding saved days in slots its month has not (30 and 31 February), stored
// before the save refused them: every format of the export names them, by slot and month
// file, and never writes them with a date; the totals count them as the screen reports do.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "balance_check.h"
#include "core/parameter_file.h"
#include "export/export_command.h"
#include "export/export_data.h"
#include "export/export_format.h"
#include "export/export_period.h"
#include "export/html_page.h"
#include "export/ics_format.h"
#include "export/json_format.h"
#include "export/page_charts.h"
#include "export/page_data.h"
#include "february_beyond_its_end.h"
#include "support/scenario.h"
#include "support/temporary_directory.h"
#include "text_parts.h"
#include "year_overview_sums.h"

namespace horalis::testing {
namespace {

// February 1995 with one real day and three saved in slots 29 to 31 is checked at three levels:
// the collected data, the formatter of each format and the whole command. The fixture writes
// parameters and month file anew for each test; Collected reads them back for the CSV, JSON and
// calendar formatters, the page tests go through CollectPage, and Run drives the command. The
// expected texts and sums rest on the same four slots, so a change to that month has to be
// followed through all of them. The last test stands outside the fixture and compares with the
// screen's year overview.
class DaysBeyondMonthEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    // The default parameters decide the figures below: 07:00 to 16:00 less 0.75 lunch and 0.25
    // coffee break is 8 hours, 0.8 over the 7.20 of a day.
    WriteParameterFile(DefaultParameters());
    WriteMonthFile(kFebruary1995, FebruaryBeyondItsEnd());
  }

  // Password, today and time stamp are passed in, so a run neither prompts nor depends on the
  // clock. Today lies after February, in the same year.
  static ExportRun Run(const std::vector<std::string>& arguments) {
    return RunExport(
        arguments, [] { return std::optional<std::string>(kDefaultPassword); },
        CalendarDate{1995, 12, 1}, UtcTime{{1995, 12, 1}, 8, 0, 0});
  }

  // The period is dereferenced unchecked, so pass only one that parses.
  static ExportData Collected(const char* period) {
    return CollectPeriod(*ParsePeriod(period), ReadParameterFile());
  }

  // As a member it exists before SetUp writes the files and lasts until the test is over.
  TemporaryDirectory directory_;
};

TEST_F(DaysBeyondMonthEnd, TheyAreInTheTotalsButNotAmongTheDays) {
  const ExportData data = Collected("1995.02");
  ASSERT_EQ(data.days.size(), 1u);
  EXPECT_EQ(data.days[0].date, "01.02.1995");
  // ASSERT, not EXPECT: the loop and the lines after it index three entries.
  ASSERT_EQ(data.impossibleDays.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const ImpossibleDay& day = data.impossibleDays[i];
    EXPECT_EQ(day.month, 2);
    // The entries come in slot order: index 0 is slot 29, index 2 is slot 31.
    EXPECT_EQ(day.day, static_cast<int>(29 + i));
    EXPECT_EQ(day.monthFile, "1995.02");
    EXPECT_EQ(day.row.date, "") << "no date";
    EXPECT_EQ(day.row.isoDate, "");
  }
  EXPECT_EQ(data.impossibleDays[1].row.note, "URLAUB");
  EXPECT_EQ(data.impossibleDays[2].row.remarks[0], "NACH DEM MONAT");
  // 8 + 8 + 7.2 + 8 hours, as the month overview adds them up.
  EXPECT_NEAR(data.totals.totalHours, 31.2, 1e-9);
  // Three worked days of 0.8 each; the vacation day in slot 30 is credited its 7.2 target hours
  // and adds no overtime.
  EXPECT_NEAR(data.totals.totalOvertime, 2.4, 1e-9);
  // Slots 1, 29 and 31; slot 30 counts as vacation instead.
  EXPECT_EQ(data.totals.workingDays, 3);
  EXPECT_NEAR(data.totals.vacationDays, 1.0, 1e-9);
}

TEST_F(DaysBeyondMonthEnd, TheCsvNamesThemInACommentLineAfterTheTotals) {
  const std::string csv = FormatCsv(Collected("1995.02"));
  // The leading line end pins 1 February to a whole line, and the empty line right after it shows
  // that no row for slots 29 to 31 follows.
  const std::string end =
      "\r\n01.02.1995;07:00;16:00;0;Normaler Tag;8,000;0,800;;;;;;;\r\n"
      "\r\n"
      "Zeitraum;1995.02\r\n"
      "Gesamtstundenzahl;31,200\r\n"
      "Überstunden;2,400\r\n"
      "Arbeitstage;3\r\n"
      "Urlaubstage;1,0\r\n"
      "Krankheitstage;0\r\n"
      "Samstage;0\r\n"
      "Sonntage;0\r\n"
      "\r\n"
      "# Nicht im Kalender, in den Summen enthalten: Tag 29 in 1995.02, Tag 30 in 1995.02, "
      "Tag 31 in 1995.02\r\n";
  // Without this check a shorter text would make the unsigned difference below wrap, and substr
  // would throw.
  ASSERT_GE(csv.size(), end.size());
  EXPECT_EQ(csv.substr(csv.size() - end.size()), end);
}

TEST_F(DaysBeyondMonthEnd, TheJsonGivesThemAKeyOfTheirOwnWithMonthAndSlot) {
  const std::string json = FormatJson(Collected("1995.02"));
  // One unbroken piece from "days" to "totals": it proves that the list of days closes after 1
  // February and that the other three stand between the two keys.
  const std::string expected =
      "  \"days\": [\n"
      "    {\"date\": \"1995-02-01\", \"arrival\": \"07:00\", \"leave\": \"16:00\", \"status\": "
      "\"0\", \"statusText\": \"Normaler Tag\", \"foreignPassword\": false, \"hours\": 8.000, "
      "\"overtime\": 0.800, \"note\": null, \"remarks\": [\"\", \"\", \"\", \"\", \"\"]}\n"
      "  ],\n"
      "  \"impossibleDays\": [\n"
      "    {\"month\": \"1995-02\", \"day\": 29, \"arrival\": \"07:00\", \"leave\": \"16:00\", "
      "\"status\": \"0\", \"statusText\": \"Normaler Tag\", \"foreignPassword\": false, "
      "\"hours\": 8.000, \"overtime\": 0.800, \"note\": null, \"remarks\": [\"\", \"\", \"\", "
      "\"\", \"\"]},\n"
      "    {\"month\": \"1995-02\", \"day\": 30, \"arrival\": null, \"leave\": null, \"status\": "
      "\"1\", \"statusText\": \"Urlaub\", \"foreignPassword\": false, \"hours\": 7.200, "
      "\"overtime\": 0.000, \"note\": \"URLAUB\", \"remarks\": [\"\", \"\", \"\", \"\", \"\"]},\n"
      "    {\"month\": \"1995-02\", \"day\": 31, \"arrival\": \"07:00\", \"leave\": \"16:00\", "
      "\"status\": \"0\", \"statusText\": \"Normaler Tag\", \"foreignPassword\": false, "
      "\"hours\": 8.000, \"overtime\": 0.800, \"note\": null, \"remarks\": [\"NACH DEM MONAT\", "
      "\"\", \"\", \"\", \"\"]}\n"
      "  ],\n"
      "  \"totals\": {\"hours\": 31.200, \"overtime\": 2.400, \"workingDays\": 3, ";
  EXPECT_TRUE(Holds(json, expected)) << json;
}

TEST_F(DaysBeyondMonthEnd, WithoutThemTheJsonHasNoSuchKey) {
  // Replaces the month of SetUp. Slot 28 is the last real day of February 1995, so it tests the
  // edge that must not be reported.
  WriteMonthFile(kFebruary1995, {Worked(1), Worked(28)});
  EXPECT_FALSE(Holds(FormatJson(Collected("1995.02")), "impossibleDays"));
  EXPECT_FALSE(Holds(FormatCsv(Collected("1995.02")), "# Nicht im Kalender"));
}

TEST_F(DaysBeyondMonthEnd, TheCalendarFileNamesTheDayAwayInsteadOfDroppingIt) {
  const std::string ics = FormatIcs(Collected("1995"), UtcTime{{1995, 12, 1}, 8, 0, 0});
  // The line stands directly between the calendar's name and its end, so the worked slots 29 and
  // 31 are not mentioned here; only the vacation day is.
  EXPECT_TRUE(Holds(ics,
                    "X-WR-CALNAME:HORALIS 1995\r\n"
                    "X-HORALIS-DAY-WITHOUT-DATE:Tag 30 in 1995.02: Urlaub\r\n"
                    "END:VCALENDAR\r\n"))
      << ics;
  EXPECT_FALSE(Holds(ics, "BEGIN:VEVENT")) << "no event on any day";
}

// The month's page lists them after its days, named and without a weekday; the year's
// calendar draws them in their columns under their name; both pages name them under the
// totals.
TEST_F(DaysBeyondMonthEnd, ThePagesNameThemWithoutADate) {
  const PageData month = CollectPage(*ParsePeriod("1995.02"), DefaultParameters());
  // Weekdays count from Monday as 0, so Wednesday is 2. The three other rows get no entry.
  ASSERT_EQ(month.rowWeekdays, std::vector<int>{2}) << "the weekday of 1 February only";
  const std::string monthPage = FormatHtml(month);
  EXPECT_TRUE(Holds(monthPage, "<tr><td>Mi</td><td>01.02.1995</td>")) << monthPage;
  EXPECT_TRUE(Holds(monthPage, "<tr><td></td><td>Tag 31 in 1995.02</td><td>07:00</td>"))
      << monthPage;
  const std::string named =
      "<p class=\"key\">Nicht im Kalender, ohne Datum, in den Summen enthalten: Tag 29 in "
      "1995.02, Tag 30 in 1995.02, Tag 31 in 1995.02</p>";
  EXPECT_TRUE(Holds(monthPage, named)) << monthPage;
  // 28 February 1995 is a Tuesday, so its week runs on into March; slots 29 to 31 must not stretch
  // it past the month.
  for (const WeekSum& week : month.weeks)
    EXPECT_LE(week.lastDay, 28) << week.week;

  const PageData year = CollectPage(*ParsePeriod("1995"), DefaultParameters());
  // Each month takes 31 cells whatever its length: 31 for January, then index 30 for slot 31,
  // which makes 61.
  const CalendarCell& cell = year.cells.at(31 + 30);  // February, slot 31
  EXPECT_FALSE(cell.realDate);
  EXPECT_EQ(cell.kind, CalendarKind::kWorked);
  EXPECT_EQ(CellTitle(cell),
            "Tag 31 in 1995.02\n07:00 - 16:00\nStatus 0 Normaler Tag\nStunden 8,000, "
            "\u00DCberstunden 0,800\nNACH DEM MONAT");
  EXPECT_TRUE(Holds(FormatHtml(year), named));
}

// The overtime balance counts them on the month's last day, never on a day of March.
TEST_F(DaysBeyondMonthEnd, TheBalanceCountsThemOnTheMonthsLastDay) {
  const PageData page = CollectPage(*ParsePeriod("1995"), DefaultParameters());
  // dayOfYear, date, balance
  const std::vector<BalancePoint> expected = {{32, "01.02.1995", 0.8},
                                              {59, "28.02.1995", 1.6},
                                              {59, "28.02.1995", 1.6},
                                              {59, "28.02.1995", 2.4}};
  // Day 59 is 31 + 28. Slots 29, 30 and 31 each add a point there: 0.8 + 0.8 = 1.6, the vacation
  // day leaves 1.6, and the last 0.8 makes 2.4.
  ExpectBalance(page.balance, expected);
}

// Through the command, in every format, for the month and for its year: named on stderr,
// named in the output, never with a date, and the output is complete (exit code 0).
TEST_F(DaysBeyondMonthEnd, EveryFormatNamesThemAndWritesNoDateOfThem) {
  // Compared whole, so the messages must be the same for each format and period, even for the
  // calendar file, which itself names only slot 30.
  const std::string said =
      "horalis-export: Die Monatsdatei 1995.02 hält einen Tag 29, den es im Februar 1995 nicht "
      "gibt.\n"
      "horalis-export: Die Monatsdatei 1995.02 hält einen Tag 30, den es im Februar 1995 nicht "
      "gibt.\n"
      "horalis-export: Die Monatsdatei 1995.02 hält einen Tag 31, den es im Februar 1995 nicht "
      "gibt.\n";
  const struct {
    const char* format;
    const char* named;  // where the output names them
  } cases[] = {
      {"csv", "# Nicht im Kalender, in den Summen enthalten: Tag 29 in 1995.02"},
      {"json", "{\"month\": \"1995-02\", \"day\": 30,"},
      {"html", "Nicht im Kalender, ohne Datum, in den Summen enthalten: Tag 29 in 1995.02"},
      {"ics", "X-HORALIS-DAY-WITHOUT-DATE:Tag 30 in 1995.02: Urlaub\r\n"},
  };
  for (const auto& c : cases) {
    for (const char* period : {"1995.02", "1995"}) {
      // Names the failing one of the eight runs, such as "csv 1995.02".
      SCOPED_TRACE(std::string(c.format) + " " + period);
      const ExportRun run = Run({"--format", c.format, period});
      EXPECT_EQ(run.exitCode, kExportOk);
      EXPECT_EQ(run.messages, said);
      EXPECT_TRUE(Holds(run.output, c.named)) << run.output;
      for (const std::string& date : DatesOfTheDaysBeyond())
        EXPECT_FALSE(Holds(run.output, date)) << date;
    }
  }
}

// The screen's year overview counts them as before; the export's totals are the same.
TEST(DaysBeyondMonthEndInTheYear, TheTotalsAreTheYearOverviews) {
  Scenario s{CalendarDate{1995, 3, 5}};
  s.StartInMask();
  WriteMonthFile(kFebruary1995, FebruaryBeyondItsEnd());
  const Totals totals = CollectPeriod(*ParsePeriod("1995"), ReadParameterFile()).totals;
  // Keeps the comparison below meaningful: if both sides left the three slots out, they would
  // agree at 8 hours.
  EXPECT_NEAR(totals.totalHours, 31.2, 1e-9);
  std::vector<std::string> sums;
  // Takes sums by reference and has to be called before Run; the sums are compared only after the
  // scenario has been played.
  KeepYearOverviewSums(s, 9, sums);  // below the one month row and the rule
  s.Run();
  EXPECT_EQ(sums, YearOverviewSums(totals));
}

}  // namespace
}  // namespace horalis::testing
