/*
 * Checks the vacation overview, menu item 4, with its list of the vacation days of a year and its
 * summary of days taken, available and left. Each test writes month files, has ShowOverview play
 * the report, and compares the two pages it returns. Entry reads one place of the list and Number
 * one figure of the summary. The days left follow from the days taken and from two parameters, the
 * new entitlement and the days carried over, so the tests vary the files and the parameters
 * separately.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/io_error.h"
#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "shown_report.h"
#include "support/month_file_fixture.h"
#include "support/scenario.h"
#include "support/screen_dump.h"
#include "year_list_test_support.h"

namespace horalis::testing {
namespace {

const CalendarDate& kDate = kReportDate;
const std::string& kPassword = kOwnPassword;
const std::string kOtherPassword = "other";

// Changes two slots of the default record and writes the rest as it is. Both values are passed on
// as raw text, so a test can store something that is no number.
void StartWithEntitlements(Scenario& s, const std::string& entitlement,
                           const std::string& carriedOver) {
  ParameterRecord parameters = DefaultParameters();
  parameters[ParameterSlot::vacationEntitlement] = entitlement;
  parameters[ParameterSlot::vacationCarriedOver] = carriedOver;
  WriteParameterFile(parameters);
  WriteLastTimesFile({"07:00", "15:12"});
  s.StartWith(kPassword);
}

// An empty `year` leaves the proposed 1995 in the prompt.
Pages ShowOverview(Scenario& s, std::string_view year = "") {
  return ShowPages(s, 4, year);
}

// The number of a summary row: every number stands in columns 39-42.
std::string Number(const TextScreen& screen, int row) {
  // Returns all four cells untrimmed, so a number below 10 has to be expected with its leading
  // blank, as " 1.0".
  return ScreenText(screen, row, 39, 42);
}

// One whole day and two half days make 2.0 days taken, spread over two files. They come off the 22
// days carried over, which leaves 20.0, and the 30 new days stay whole.
TEST(VacationOverview, ListAndSummaryLayout) {
  Scenario s{kDate};
  s.StartInMask();
  WriteMonthFile("1995.03", {Day(3, "1"), Day(14, "D")});
  WriteMonthFile("1995.06", {Day(5, "2")});
  const Pages pages = ShowOverview(s);

  const TextScreen& list = pages.list;
  // Compares all 78 cells inside the frame: 25 blanks, 21 characters of title and 32 blanks.
  EXPECT_EQ(ScreenText(list, 4, 2, 79),
            std::string(25, ' ') + "Urlaubsübersicht 1995" + std::string(32, ' '));
  EXPECT_EQ(ScreenText(list, 5, 2, 79), kReportRule);
  EXPECT_EQ(Trimmed(ScreenText(list, 6, 2, 79)), "") << "the prompt is cleared away";
  // Read over the full 15 cells of an entry, blanks included, so the half sign must follow the
  // date directly and the cells up to the next column must be empty.
  EXPECT_EQ(ScreenText(list, 7, 2, 16), "  3.3.1995     ");
  EXPECT_EQ(ScreenText(list, 8, 2, 16), "  14.3.1995 ½  ");
  EXPECT_EQ(ScreenText(list, 9, 2, 16), "  5.6.1995 ½   ");
  EXPECT_EQ(Trimmed(ScreenText(list, 10, 2, 79)), "");
  EXPECT_EQ(ScreenText(list, 24, 1, 25), " Weiter mit Tastendruck  ");
  EXPECT_FALSE(pages.cursorShownWithList);

  const TextScreen& summary = pages.summary;
  EXPECT_EQ(ScreenText(summary, 4, 27, 47), "Urlaubsübersicht 1995") << "the title stays";
  EXPECT_EQ(ScreenText(summary, 5, 2, 79), kReportRule) << "the rule stays";
  const std::pair<int, std::string> rows[] = {
      {6, ""},
      {7, ""},
      {8, "        Urlaub 1995                :  2.0 Tage"},
      {9, "        vorhandener  alter  Urlaub : 22.0 Tage"},
      {10, "        vorhandener  neuer  Urlaub : 30.0 Tage"},
      {11, ""},
      {12, "        verbleibender alter Urlaub : 20.0 Tage"},
      {13, "        verbleibender neuer Urlaub : 30.0 Tage"},
      {14, ""},
  };
  for (const auto& [row, text] : rows)
    EXPECT_EQ(Trimmed(ScreenText(summary, row, 2, 79)), text) << "row " << row;
  EXPECT_EQ(ScreenText(summary, 24, 2, 24), "Weiter mit Tastendruck ");
}

// Status 1 is a whole day; 2, C, D and E are half days, marked with ½ and counted as 0.5. A
// foreign password keeps the place in the list but shows PASSWORT ! there and adds nothing to the
// days taken. The password of the empty slots plays no part.
TEST(VacationOverview, WhichSlotsAreListedAndCounted) {
  // Builds a note in the same slot as the other cases, so that only the status decides whether it
  // is vacation.
  const auto note = [](std::string status) { return Note(14, {"Urlaub"}, std::move(status)); };
  struct Case {
    const char* what;
    StoredDay day;
    std::string fillerPassword;
    std::string listed;  // on row 7, from column 4
    std::string taken;
  } cases[] = {
      {"vacation day", Day(14, "1"), kPassword, "14.8.1995", " 1.0"},
      {"half day", Day(14, "2"), kPassword, "14.8.1995 ½", " 0.5"},
      {"half day without break", Day(14, "C"), kPassword, "14.8.1995 ½", " 0.5"},
      {"half day without lunch", Day(14, "D"), kPassword, "14.8.1995 ½", " 0.5"},
      {"half day without break and lunch", Day(14, "E"), kPassword, "14.8.1995 ½", " 0.5"},
      {"a note with status 1", note("1"), kPassword, "14.8.1995", " 1.0"},
      {"a note with status D", note("D"), kPassword, "14.8.1995 ½", " 0.5"},
      {"normal day", Day(14, "0"), kPassword, "", " 0.0"},
      {"sick day", Day(14, "3"), kPassword, "", " 0.0"},
      {"public holiday", Day(14, "K"), kPassword, "", " 0.0"},
      {"vacation under another password", Day(14, "1", kOtherPassword), kPassword, "PASSWORT !",
       " 0.0"},
      {"half day under another password", Day(14, "D", kOtherPassword), kPassword, "PASSWORT !",
       " 0.0"},
      {"fillers under another password", Day(14, "1"), kOtherPassword, "14.8.1995", " 1.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kDate};
    s.StartInMask();
    WriteMonthFile("1995.08", {c.day}, c.fillerPassword);
    const Pages pages = ShowOverview(s);
    EXPECT_EQ(Entry(pages.list, 4, 7), c.listed);
    EXPECT_EQ(Entry(pages.list, 4, 8), "") << "nothing else is listed";
    EXPECT_EQ(Number(pages.summary, 8), c.taken);
  }
}

// Unlike in the sick day overview, foreign entries take up places here: the fourth day stands in
// row 10, not in row 8. Only the readable days count, 1.0 + 0.5 = 1.5.
TEST(VacationOverview, EntriesUnderAnotherPasswordKeepTheirPlace) {
  Scenario s{kDate};
  s.StartInMask();
  WriteMonthFile("1995.03", {Day(2, "1"), Day(3, "1", kOtherPassword), Day(4, "D", kOtherPassword),
                             Day(5, "2")});
  const Pages pages = ShowOverview(s);
  EXPECT_EQ(Entry(pages.list, 4, 7), "2.3.1995");
  EXPECT_EQ(Entry(pages.list, 4, 8), "PASSWORT !");
  EXPECT_EQ(Entry(pages.list, 4, 9), "PASSWORT !");
  EXPECT_EQ(Entry(pages.list, 4, 10), "5.3.1995 ½");
  EXPECT_EQ(Number(pages.summary, 8), " 1.5");
}

// Days taken come off the 22 carried-over days until those reach 0, and only the remainder comes
// off the 30 new ones. With 25.5 days taken, 3.5 are left over and 30 - 3.5 = 26.5 remain. With 60
// taken, 38 are left over and the new entitlement goes below zero, to -8.0.
TEST(VacationOverview, CarriedOverDaysAreUsedUpFirst) {
  struct Case {
    const char* what;
    std::vector<MonthFileContent> files;
    std::string taken, oldLeft, newLeft;
  } cases[] = {
      {"no file in the year", {}, " 0.0", "22.0", "30.0"},
      {"10 days", {{"1995.01", DaysOf(1, 10, "1")}}, "10.0", "12.0", "30.0"},
      {"exactly the carried-over days", {{"1995.01", DaysOf(1, 22, "1")}}, "22.0", " 0.0", "30.0"},
      {"25.5 days",
       {{"1995.01", DaysOf(1, 25, "1")}, {"1995.02", {Day(1, "2")}}},
       "25.5",
       " 0.0",
       "26.5"},
      {"60 days",
       {{"1995.01", DaysOf(1, 30, "1")}, {"1995.07", DaysOf(1, 30, "1")}},
       "60.0",
       " 0.0",
       "-8.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kDate};
    s.StartInMask();
    for (const MonthFileContent& file : c.files)
      WriteMonthFile(file.name, file.days);
    const Pages pages = ShowOverview(s);
    EXPECT_EQ(Number(pages.summary, 8), c.taken);
    // The available days are the same in every case: they come from the parameters and do not
    // shrink with the days taken.
    EXPECT_EQ(Number(pages.summary, 9), "22.0");
    EXPECT_EQ(Number(pages.summary, 10), "30.0");
    EXPECT_EQ(Number(pages.summary, 12), c.oldLeft);
    EXPECT_EQ(Number(pages.summary, 13), c.newLeft);
  }
}

// Only three characters of each value are converted, so "0305" is read as 030. A leading blank is
// accepted, while a trailing blank or letters make the value 0. One day is taken in every case. It
// comes off the old days as long as there are some; with nothing carried over it lowers the new
// ones from 30.0 to 29.0.
TEST(VacationOverview, EntitlementsAreTheFirstThreeCharacters) {
  struct Case {
    const char* what;
    std::string entitlement, carriedOver;
    std::string newDays, oldDays, newLeft, oldLeft;  // after one day taken
  } cases[] = {
      {"030 and 022", "030", "022", "30.0", "22.0", "30.0", "21.0"},
      {"30 and a blank does not convert", "30 ", "022", " 0.0", "22.0", " 0.0", "21.0"},
      {"two characters", "30", "022", "30.0", "22.0", "30.0", "21.0"},
      {"a fourth character is not read", "0305", "022", "30.0", "22.0", "30.0", "21.0"},
      {"a fraction", "7.5", "022", " 7.5", "22.0", " 7.5", "21.0"},
      {"letters", "abc", "022", " 0.0", "22.0", " 0.0", "21.0"},
      {"a leading blank is skipped", "030", " 22", "30.0", "22.0", "30.0", "21.0"},
      {"nothing carried over", "030", "", "30.0", " 0.0", "29.0", " 0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kDate};
    StartWithEntitlements(s, c.entitlement, c.carriedOver);
    WriteMonthFile("1995.05", {Day(2, "1")});
    const Pages pages = ShowOverview(s);
    EXPECT_EQ(Number(pages.summary, 8), " 1.0");
    EXPECT_EQ(Number(pages.summary, 9), c.oldDays);
    EXPECT_EQ(Number(pages.summary, 10), c.newDays);
    EXPECT_EQ(Number(pages.summary, 12), c.oldLeft);
    EXPECT_EQ(Number(pages.summary, 13), c.newLeft);
  }
}

// The list has room for 5 columns of 15 entries, 75 in all. January fills entries 1 to 31 and
// February's file 32 to 62, so entry 60 is slot 60 - 31 = 29 and entry 75 is 75 - 62 = 13 of
// March. Slots 30 and 31 of February are listed like any others, as the calendar is not consulted.
TEST(VacationOverview, FifteenEntriesAColumn) {
  Scenario s{kDate};
  s.StartInMask();
  // 80 vacation days: 31 in January, 31 in February's file, 18 in March.
  WriteMonthFile("1995.01", DaysOf(1, 31, "1"));
  WriteMonthFile("1995.02", DaysOf(1, 31, "1"));
  WriteMonthFile("1995.03", DaysOf(1, 18, "1"));
  const Pages pages = ShowOverview(s);
  // Checks the first and last entry of each column, where a wrong step from row 21 to the next
  // column would show.
  struct Case {
    const char* what;
    int column, row;
    std::string listed;
  } cases[] = {
      {"entry 1", 4, 7, "1.1.1995"},     {"entry 15", 4, 21, "15.1.1995"},
      {"entry 16", 19, 7, "16.1.1995"},  {"entry 30", 19, 21, "30.1.1995"},
      {"entry 31", 34, 7, "31.1.1995"},  {"entry 45", 34, 21, "14.2.1995"},
      {"entry 46", 49, 7, "15.2.1995"},  {"entry 60", 49, 21, "29.2.1995"},
      {"entry 61", 64, 7, "30.2.1995"},  {"entry 75", 64, 21, "13.3.1995"},
      {"row 22 stays empty", 4, 22, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Entry(pages.list, c.column, c.row), c.listed) << c.what;
  // Entries 76 to 80 must not start a sixth column, so the cells behind the fifth one stay blank
  // in every row of the list.
  for (int row = 7; row <= 21; ++row)
    EXPECT_EQ(ScreenText(pages.list, row, 76, 79), "    ") << "nothing right of the fifth column";
  EXPECT_EQ(Number(pages.summary, 8), "80.0") << "entries from 76 on are counted";
}

// A file counts only if its name is the chosen year, a dot and a month from 01 to 12. That shuts
// out another year, a month with one digit and a month 13. The files that must not be read hold a
// vacation day each, so reading one would add an entry to the list.
TEST(VacationOverview, OnlyTheTwelveMonthFilesOfTheYearAreRead) {
  struct Case {
    const char* what;
    std::string year;  // typed into the prompt; empty: the proposed 1995
    std::vector<MonthFileContent> files;
    std::vector<std::string> listed;  // from row 7 on
  } cases[] = {
      {"months without a file are skipped",
       "",
       {{"1995.02", {Day(3, "1")}}, {"1995.11", {Day(6, "1")}}},
       {"3.2.1995", "6.11.1995"}},
      {"files of other years and of other names are not read",
       "",
       {{"1994.03", {Day(4, "1")}}, {"1995.3", {Day(5, "1")}}, {"1995.13", {Day(6, "1")}}},
       {}},
      {"the year typed", "1994", {{"1994.03", {Day(4, "1")}}}, {"4.3.1994"}},
      {"a year with a slash names no file", "a/19", {{"A/19.03", {Day(4, "1")}}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kDate};
    s.StartInMask();
    // Has to exist before the files are written, because the last case puts its month file into
    // this folder.
    std::filesystem::create_directory("A");
    for (const MonthFileContent& file : c.files)
      WriteMonthFile(file.name, file.days);
    const Pages pages = ShowOverview(s, c.year);
    std::vector<std::string> listed;
    // Collects the first column down to the first empty place. An empty result means that nothing
    // was listed, which is what two of the cases expect.
    for (int row = 7; row <= 21 && !Entry(pages.list, 4, row).empty(); ++row)
      listed.push_back(Entry(pages.list, 4, row));
    EXPECT_EQ(listed, c.listed);
  }
}

}  // namespace
}  // namespace horalis::testing
