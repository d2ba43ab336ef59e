/*
 * Checks the sick day overview, menu item 5, which shows a list of the sick days of a year and
 * then a summary page with their number. ShowOverview writes the month files, plays the scenario
 * and returns both pages, so the tests compare finished screens and run no steps of their own. The
 * cases settle which slots count, what a foreign password changes and where each entry stands in
 * the list. List and count are checked together, because a day can be counted without being shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/io_error.h"
#include "screen/attributes.h"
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
// Begins with eight blanks because Line reads from column 2 on, which puts the text itself at
// column 10.
const std::string kNote = "        PASSWORTSCHUTZ WAR AKTIV !";

// Works on its own copy of `days` and keeps the order, with `more` behind it.
std::vector<StoredDay> Joined(std::vector<StoredDay> days, const std::vector<StoredDay>& more) {
  days.insert(days.end(), more.begin(), more.end());
  return days;
}

Pages ShowOverview(Scenario& s) {
  return ShowPages(s, 5);
}

// Plays one complete scenario on fresh files. `fillerPassword` is for the slots that a file's days
// leave empty; the days themselves bring their own password.
Pages ShowOverview(const std::vector<MonthFileContent>& files,
                   const std::string& fillerPassword = kPassword) {
  Scenario s{kDate};
  s.StartInMask();
  for (const MonthFileContent& file : files)
    WriteMonthFile(file.name, file.days, fillerPassword);
  return ShowOverview(s);
}

// A row inside the frame, trailing blanks cut.
std::string Line(const TextScreen& screen, int row) {
  return Trimmed(ScreenText(screen, row, 2, 79));
}

// The four days lie in two files, so the list has to run on from March into April without a gap,
// and the count has to add up over both months.
TEST(SickDayOverview, FourSickDays) {
  const Pages pages = ShowOverview(
      {{"1995.03", {Day(2, "3"), Day(9, "3"), Day(20, "3")}}, {"1995.04", {Day(4, "3")}}});
  const TextScreen& list = pages.list;
  // Compares all 78 cells inside the frame: 23 blanks, 25 characters of title and 30 blanks.
  // Anything left over beside the title would show up here.
  EXPECT_EQ(ScreenText(list, 4, 2, 79),
            std::string(23, ' ') + "Krankheits-Übersicht 1995" + std::string(30, ' '));
  EXPECT_EQ(ScreenText(list, 5, 2, 79), kReportRule);
  const std::pair<int, std::string> listRows[] = {
      {6, ""},  {7, "  2.3.1995"}, {8, "  9.3.1995"}, {9, "  20.3.1995"}, {10, "  4.4.1995"},
      {11, ""},
  };
  for (const auto& [row, text] : listRows)
    EXPECT_EQ(Line(list, row), text) << "row " << row;
  EXPECT_EQ(ScreenText(list, 24, 1, 25), " Weiter mit Tastendruck  ");
  EXPECT_FALSE(pages.cursorShownWithList);

  const TextScreen& summary = pages.summary;
  EXPECT_EQ(ScreenText(summary, 4, 25, 49), "Krankheits-Übersicht 1995") << "the title stays";
  EXPECT_EQ(ScreenText(summary, 5, 2, 79), kReportRule) << "the rule stays";
  const std::pair<int, std::string> summaryRows[] = {
      {6, ""}, {7, ""}, {8, "        Krankheitstage 1995   : 4 Tage"}, {9, ""}, {10, ""},
  };
  for (const auto& [row, text] : summaryRows)
    EXPECT_EQ(Line(summary, row), text) << "row " << row;
  // Row 9 is where the password note would stand. With every day readable it must not carry the
  // alert attribute either.
  for (int column = 2; column <= 79; ++column)
    EXPECT_EQ(summary.Attribute(column, 9), kAttrNormal) << column;
  EXPECT_EQ(ScreenText(summary, 24, 2, 24), "Weiter mit Tastendruck ");
}

// Only status 3 makes a slot a sick day; a note text or another day mark on it makes no
// difference. Each case stores a single day, so row 7 alone tells whether it was listed.
TEST(SickDayOverview, WhichSlotsAreListedAndCounted) {
  StoredDay emptied = Day(14, "3");
  emptied.dayMark = "##";
  struct Case {
    const char* what;
    StoredDay day;
    std::string listed;  // on row 7, from column 4
    std::string summary;
  } cases[] = {
      {"sick day", Day(14, "3"), "14.8.1995", "        Krankheitstage 1995   : 1 Tage"},
      {"a note with status 3", Note(14, {"Arzt"}, "3"), "14.8.1995",
       "        Krankheitstage 1995   : 1 Tage"},
      {"the day mark is not looked at", emptied, "14.8.1995",
       "        Krankheitstage 1995   : 1 Tage"},
      {"vacation day", Day(14, "1"), "", "        Krankheitstage 1995   : 0 Tage"},
      {"normal day", Day(14, "0"), "", "        Krankheitstage 1995   : 0 Tage"},
      {"Sunday", Day(14, "9"), "", "        Krankheitstage 1995   : 0 Tage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Pages pages = ShowOverview({{"1995.08", {c.day}}});
    EXPECT_EQ(Entry(pages.list, 4, 7), c.listed);
    EXPECT_EQ(Entry(pages.list, 4, 8), "") << "nothing else is listed";
    EXPECT_EQ(Line(pages.summary, 8), c.summary);
    EXPECT_EQ(Line(pages.summary, 9), "");
  }
}

// Both files hold a sick day that would be counted if read: one belongs to 1994, the other has its
// month written with one digit instead of two.
TEST(SickDayOverview, OnlyTheMonthFilesOfTheYearAreRead) {
  const Pages pages = ShowOverview({{"1994.03", {Day(2, "3")}}, {"1995.3", {Day(3, "3")}}});
  EXPECT_EQ(Line(pages.list, 7), "");
  EXPECT_EQ(Line(pages.summary, 8), "        Krankheitstage 1995   : 0 Tage");
}

// A sick day under another password is left out of both list and count and brings up the note.
// Empty slots and vacation days under another password do not, so the note here means that sick
// days are missing from the count.
TEST(SickDayOverview, SickDaysUnderAnotherPassword) {
  struct Case {
    const char* what;
    std::vector<StoredDay> days;
    std::string fillerPassword;
    std::vector<std::string> listed;  // from row 7 on
    std::string count;
    bool noteShown;
  } cases[] = {
      {"the first of two under another password",
       {Day(2, "3", kOtherPassword), Day(9, "3")},
       kPassword,
       {"9.3.1995"},
       "1",
       true},
      {"the second of two under another password",
       {Day(2, "3"), Day(9, "3", kOtherPassword)},
       kPassword,
       {"2.3.1995"},
       "1",
       true},
      {"fillers under another password", {Day(2, "3")}, kOtherPassword, {"2.3.1995"}, "1", false},
      {"a vacation day under another password",
       {Day(2, "1", kOtherPassword), Day(9, "3")},
       kPassword,
       {"9.3.1995"},
       "1",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Pages pages = ShowOverview({{"1995.03", c.days}}, c.fillerPassword);
    std::vector<std::string> listed;
    // Walks down the first column and stops at the first empty place, so a gap in the list would
    // cut `listed` short and fail the comparison.
    for (int row = 7; row <= 21 && !Entry(pages.list, 4, row).empty(); ++row)
      listed.push_back(Entry(pages.list, 4, row));
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(Line(pages.summary, 8), "        Krankheitstage 1995   : " + c.count + " Tage");
    EXPECT_EQ(Line(pages.summary, 9), c.noteShown ? kNote : "");
    for (int column = 2; column <= 79; ++column) {
      // The field of the note is 50 cells wide, more than its text, and is marked only when the
      // note is shown.
      const bool blinking = c.noteShown && column >= 10 && column <= 59;
      EXPECT_EQ(pages.summary.Attribute(column, 9), blinking ? kAttrAlert : kAttrNormal)
          << "column " << column;
    }
  }
}

// Columns start at 4, 19, 34, 49 and 64 with rows 7 to 21 in each, which makes 75 places. Entry n
// stands in column 4 + 15 * ((n - 1) / 15), row 7 + (n - 1) % 15: entry 31 is at 34,7. The last
// case has 31 + 31 + 18 = 80 days, so entry 75 is day 75 - 62 = 13 of March, and the last five
// only count. Slots are listed by number without regard to the calendar, hence 30.2.1995.
TEST(SickDayOverview, FifteenEntriesAColumn) {
  struct Position {
    int column, row;
    std::string listed;
  };
  struct Case {
    const char* what;
    std::vector<MonthFileContent> files;
    std::vector<Position> positions;
    std::string count;
  } cases[] = {
      {"sixteen sick days",
       {{"1995.01", DaysOf(1, 16, "3")}},
       {{4, 7, "1.1.1995"}, {4, 21, "15.1.1995"}, {19, 7, "16.1.1995"}, {19, 8, ""}},
       "16"},
      {"one under another password after the fifteenth takes no place",
       {{"1995.01", Joined(DaysOf(1, 15, "3"), {Day(16, "3", kOtherPassword), Day(17, "3")})}},
       {{4, 21, "15.1.1995"}, {19, 7, "17.1.1995"}, {19, 8, ""}},
       "16"},
      {"one under another password first takes no place",
       {{"1995.01", {Day(1, "3", kOtherPassword), Day(2, "3")}}},
       {{4, 7, "2.1.1995"}, {4, 8, ""}},
       "1"},
      {"from the 76th on counted but not shown",
       {{"1995.01", DaysOf(1, 31, "3")},
        {"1995.02", DaysOf(1, 31, "3")},
        {"1995.03", DaysOf(1, 18, "3")}},
       {{4, 7, "1.1.1995"},
        {34, 7, "31.1.1995"},
        {49, 21, "29.2.1995"},
        {64, 7, "30.2.1995"},
        {64, 21, "13.3.1995"},
        {4, 22, ""}},
       "80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Pages pages = ShowOverview(c.files);
    for (const Position& p : c.positions)
      EXPECT_EQ(Entry(pages.list, p.column, p.row), p.listed) << p.column << "," << p.row;
    EXPECT_EQ(Line(pages.summary, 8), "        Krankheitstage 1995   : " + c.count + " Tage");
  }
}

}  // namespace
}  // namespace horalis::testing
