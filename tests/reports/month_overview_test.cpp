/*
 * Checks the month overview on the screen by running the whole program on scripted keys and
 * comparing what it shows with literal rows. MonthOverviewScreens writes a month file, scripts the
 * way through the menu and takes a copy of the screen at each wait. Cells and Line then cut single
 * rows out of those copies, so the checks run after the program has ended. The tests cover page
 * breaks, notes and remarks, blank overtime, the totals and a month without a file. Keys and Then
 * steps are queued first and take effect in Run, so files must be on disk before that call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "common/io_error.h"
#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "support/month_file_fixture.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

const CalendarDate kDate{1995, 3, 5};

// What the screen showed each time the report waited for a key: rows 1-25 as text.
using Screens = std::vector<std::vector<std::string>>;

// Runs the month overview of March 1995 over `days` and answers `waits` waits with Enter.
Screens MonthOverviewScreens(const std::vector<StoredDay>& days, int waits,
                             Scenario* scenario = nullptr, Key answer = Key::kEnter) {
  std::optional<Scenario> own;  // a fresh directory only when the caller has none
  // An own scenario has its start scripted here. A caller that passes one must have scripted the
  // start already, with StartInMask or StartWith.
  if (scenario == nullptr) own.emplace(kDate).StartInMask();
  Scenario& s = scenario != nullptr ? *scenario : *own;
  // Written after the scenario exists, because its fresh directory receives the file, and before
  // Run, when the program reads it.
  WriteMonthFile("1995.03", days);
  // F5 opens the menu on item 1, the first Enter chooses it and the second accepts the proposed
  // month 03.1995.
  s.Press(Key::kF5).Press(Key::kEnter).Press(Key::kEnter);
  Screens screens;
  for (int wait = 0; wait < waits; ++wait) {
    s.Then([&] {
      // Index 0 stays empty so that a screen row is its own index.
      std::vector<std::string> rows(26);
      for (int row = 1; row <= 25; ++row)
        rows[static_cast<std::size_t>(row)] = s.Text(row, 1, 80);
      screens.push_back(rows);
    });
    s.Press(answer);
  }
  // The queued steps hold references to locals of this function, so the script has to run before
  // it returns.
  s.Run();
  return screens;
}

// Columns `first` to 78 of a row, trailing blanks left off.
std::string Cells(const std::vector<std::string>& screen, int row, int first) {
  // In CP437 one byte is one screen cell, so columns can be cut by position; in UTF-8 an "Ü" would
  // shift everything behind it. For first = 3 this takes 76 cells, columns 3 to 78.
  std::string text =
      Utf8ToCp437(screen[static_cast<std::size_t>(row)])
          .substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(79 - first));
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
  // erased and the result is "".
  text.erase(text.find_last_not_of(' ') + 1);
  return Cp437ToUtf8(text);
}

// The list area: from column 3.
std::string Line(const std::vector<std::string>& screen, int row) {
  return Cells(screen, row, 3);
}

std::vector<StoredDay> PlainDays(int first, int last) {
  std::vector<StoredDay> days;
  for (int slot = first; slot <= last; ++slot)
    days.push_back(Worked(slot));
  return days;
}

// 07:00 to 16:00 is 9.0 hours; less 1.0 hour of breaks that is 8.0, and 0.8 above the default
// target of 7.2.
const std::string kPlainLine = "  07:00 16:00   0.800";  // after the day number

// The first page takes 13 plain days in rows 6 to 18, the second takes 16 in rows 6 to 21. The
// fourth wait is the totals page and the fifth lies behind the report.
TEST(MonthOverview, ThirtyOneDaysOnThreePages) {
  const Screens screens = MonthOverviewScreens(PlainDays(1, 31), 5);
  ASSERT_EQ(screens.size(), 5u);
  EXPECT_EQ(Line(screens[0], 4), "TAG KOMMT GEHT  ÜBERS.  BEMERKUNG");
  EXPECT_EQ(Cells(screens[0], 5, 2), Cp437ToUtf8(std::string(77, '\xC4')));
  for (int day = 1; day <= 13; ++day) {
    EXPECT_EQ(Line(screens[0], 5 + day), (day < 10 ? "0" : "") + std::to_string(day) + kPlainLine);
  }
  EXPECT_EQ(Line(screens[0], 19), "");
  EXPECT_EQ(Cells(screens[0], 24, 2), "Weiter mit Return");
  // Day 14 stands in row 6 and day 29 in row 21.
  for (int day = 14; day <= 29; ++day)
    EXPECT_EQ(Line(screens[1], day - 8), std::to_string(day) + kPlainLine);
  EXPECT_EQ(Line(screens[1], 22), "");
  EXPECT_EQ(Line(screens[2], 6), "30" + kPlainLine);
  EXPECT_EQ(Line(screens[2], 7), "31" + kPlainLine);
  EXPECT_EQ(Line(screens[2], 8), "");
  EXPECT_EQ(Cells(screens[2], 24, 2), "Weiter mit Tastendruck");
  EXPECT_EQ(Line(screens[1], 4), "TAG KOMMT GEHT  ÜBERS.  BEMERKUNG");  // heading stays
}

// Day 13 fills the first page and the prompt for a further page comes although no day is left. The
// next page is therefore empty and already carries the closing prompt.
TEST(MonthOverview, ExactlyThirteenDaysLeaveAnEmptyPage) {
  const Screens screens = MonthOverviewScreens(PlainDays(1, 13), 3);
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_EQ(Line(screens[0], 18), "13" + kPlainLine);
  EXPECT_EQ(Cells(screens[0], 24, 2), "Weiter mit Return");
  for (int row = 6; row <= 22; ++row)
    EXPECT_EQ(Line(screens[1], row), "") << row;
  EXPECT_EQ(Cells(screens[1], 24, 2), "Weiter mit Tastendruck");
  // 13 days of 8.0 hours.
  EXPECT_EQ(Cells(screens[2], 4, 10), "Gesamtstundenzahl : 104.000 Std.");
}

// A day with text in the remark column is followed by an empty line, a day without it is not.
// Empty remarks are skipped and leave no gap.
TEST(MonthOverview, NotesAndRemarkLines) {
  StoredDay fiveRemarks = Worked(2);
  fiveRemarks.remarks = {"EINS", "ZWEI", "DREI", "VIER", "FUENF"};
  // Status 4 leaves out a break of 0.25 hours, so the overtime is 0.800 + 0.250 = 1.050.
  StoredDay noteAndTwo = Worked(3, "07:00", "16:00", "4");
  noteAndTwo.remarks = {"", "ERSTE", "", "ZWEITE"};
  StoredDay direct = Worked(4, "00:00", "00:00", "8");
  // The digit behind the colon is a decimal fraction and not minutes: "002:5" is shown as 2.500.
  direct.overtime = "002:5";
  StoredDay directNothing = Worked(5, "00:00", "00:00", "8");
  directNothing.overtime = "000:0";
  StoredDay statusEightBlank = Worked(6, "07:00", "16:00", "8");
  StoredDay foreign = Worked(7);
  // A day stored under another password shows the refusal in place of its times and its remark.
  foreign.password = "other";
  foreign.remarks = {"GEHEIM"};
  // Days 1 to 4 take 2 + 6 + 4 + 2 lines, which are rows 6 to 19, so day 5 opens the second page.
  const Screens screens = MonthOverviewScreens(
      {Worked(1, "07:00", "16:00", "1"), fiveRemarks, noteAndTwo, direct, directNothing,
       statusEightBlank, foreign, Note(8, {"NOTIZ"}), Worked(9)},
      2);
  ASSERT_EQ(screens.size(), 2u);
  const std::vector<std::string> expected = {
      "01                      URLAUB",
      "",
      "02  07:00 16:00   0.800 EINS",
      "                        ZWEI",
      "                        DREI",
      "                        VIER",
      "                        FUENF",
      "",
      "03  07:00 16:00   1.050 OHNE PAUSE",
      "                        ERSTE",
      "                        ZWEITE",
      "",
      "04                2.500 UEBERSTUNDEN - DIREKTEINGABE",
      "",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Line(screens[0], 6 + static_cast<int>(i)), expected[i]) << "row " << 6 + i;
  }
  EXPECT_EQ(Cells(screens[0], 24, 2), "Weiter mit Return");
  const std::vector<std::string> second = {
      "05                      UEBERSTUNDEN - DIREKTEINGABE",
      "",
      "06  07:00 16:00",  // status 8 without overtime counts nothing
      "07                      DAS PASSWORT FUER DIESEN TAG STIMMT NICHT !",
      "",
      "09" + kPlainLine,  // the note of day 8 is not listed
      "",
  };
  for (std::size_t i = 0; i < second.size(); ++i) {
    EXPECT_EQ(Line(screens[1], 6 + static_cast<int>(i)), second[i]) << "row " << 6 + i;
  }
}

// Twelve plain days end in row 17, day 13 with R1 takes row 18 and R2 row 19. The remaining
// remarks go on in row 6 of the next page without the day number or times being repeated.
TEST(MonthOverview, RemarkLinesBreakThePageInsideADay) {
  std::vector<StoredDay> days = PlainDays(1, 12);
  StoredDay long13 = Worked(13);
  long13.remarks = {"R1", "R2", "R3", "R4", "R5"};
  days.push_back(long13);
  days.push_back(Worked(14));
  const Screens screens = MonthOverviewScreens(days, 2);
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(Line(screens[0], 18), "13" + kPlainLine + " R1");
  EXPECT_EQ(Line(screens[0], 19), std::string(24, ' ') + "R2");
  EXPECT_EQ(Cells(screens[0], 24, 2), "Weiter mit Return");
  EXPECT_EQ(Line(screens[1], 6), std::string(24, ' ') + "R3");
  EXPECT_EQ(Line(screens[1], 7), std::string(24, ' ') + "R4");
  EXPECT_EQ(Line(screens[1], 8), std::string(24, ' ') + "R5");
  EXPECT_EQ(Line(screens[1], 9), "");
  EXPECT_EQ(Line(screens[1], 10), "14" + kPlainLine);
}

// A function key arrives as two codes. If the second one counted as a key of its own, it would
// answer the next prompt as well and the three screens would not match.
TEST(MonthOverview, AFunctionKeyAnswersOnePrompt) {
  Scenario s{kDate};
  s.StartInMask();
  const Screens screens = MonthOverviewScreens(PlainDays(1, 14), 3, &s, Key::kF1);
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_EQ(Cells(screens[0], 24, 2), "Weiter mit Return");
  EXPECT_EQ(Line(screens[1], 6), "14" + kPlainLine);
  EXPECT_EQ(Cells(screens[1], 24, 2), "Weiter mit Tastendruck");
  EXPECT_EQ(Cells(screens[2], 4, 10), "Gesamtstundenzahl : 112.000 Std.");
  // The last F1 ended the report; its second code did not reach the mask as a typed ";".
  // The Enter of the prompt moved the mask's cursor one field down, from the month.
  EXPECT_EQ(s.Text(6, 21, 22), "03");
  EXPECT_EQ(s.Text(7, 21, 24), "1995");
  EXPECT_EQ(s.ActiveField(), 3);
}

TEST(MonthOverview, ADayWithoutOvertimeLeavesTheColumnEmpty) {
  Scenario s{kDate};
  ParameterRecord parameters = DefaultParameters();
  // 9.0 hours less 0.50 and 0.50 are exactly the target of 8.00, so the overtime is zero and its
  // column stays blank.
  parameters[ParameterSlot::hoursPerDay] = "8.00";
  parameters[ParameterSlot::lunchBreak] = "0.50";
  parameters[ParameterSlot::coffeeBreak] = "0.50";
  WriteParameterFile(parameters);
  WriteLastTimesFile({"07:00", "15:12"});
  s.StartWith(kDefaultPassword);
  const Screens screens = MonthOverviewScreens({Worked(1)}, 1, &s);
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(Line(screens[0], 6), "01  07:00 16:00");
}

// With the default parameters 07:00 to 15:12 is exactly the target of 7.20 hours; the
// arithmetic leaves a residue of -8.9e-16 that must not show as overtime.
TEST(MonthOverview, ADayExactlyOnTheDefaultTargetLeavesTheColumnEmpty) {
  const Screens screens = MonthOverviewScreens({Worked(1, "07:00", "15:12")}, 2);
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(Line(screens[0], 6), "01  07:00 15:12");
  EXPECT_EQ(Cells(screens[1], 5, 2), "        Überstunden       :  0.000 Std.");
}

// A month with nothing but a note gives an empty list page and zero totals, not an error. Each
// call without a scenario gets a fresh directory, so the second month file does not meet the
// first.
TEST(MonthOverview, TotalsPage) {
  StoredDay sick = Worked(3, "07:00", "16:00", "3");
  const Screens empty = MonthOverviewScreens({Note(1, {"NUR EINE NOTIZ"})}, 2);
  ASSERT_EQ(empty.size(), 2u);
  const std::vector<std::string> zero = {
      "        Gesamtstundenzahl :  0.000 Std.", "        Überstunden       :  0.000 Std.",
      "        Arbeitstage       : 0",           "        Urlaubstage       : 0.0",
      "        Krankheitstage    : 0",           "        Samstage          : 0",
      "        Sonntage          : 0",
  };
  for (int row = 6; row <= 22; ++row)
    EXPECT_EQ(Line(empty[0], row), "") << row;
  for (std::size_t i = 0; i < zero.size(); ++i) {
    EXPECT_EQ(Cells(empty[1], 4 + static_cast<int>(i), 2), zero[i]) << i;
  }
  EXPECT_EQ(Cells(empty[1], 24, 2), "Weiter mit Tastendruck");

  // Statuses 7 and 9 count all their hours as overtime: 08:00 to 12:00 less 1.0 hour of breaks is
  // 3.0 each. Statuses 1 and 2 together make 1.5 days of vacation.
  const Screens some = MonthOverviewScreens(
      {Worked(1), Worked(2, "07:00", "16:00", "2"), sick, Worked(4, "08:00", "12:00", "7"),
       Worked(5, "08:00", "12:00", "9"), Worked(6, "07:00", "16:00", "1")},
      2);
  ASSERT_EQ(some.size(), 2u);
  // 8.0 + 8.0 + 7.2 + 3.0 + 3.0 + 7.2 hours; overtime 0.8 + 3.0 + 3.0.
  const std::vector<std::string> figures = {
      "        Gesamtstundenzahl : 36.400 Std.", "        Überstunden       :  6.800 Std.",
      "        Arbeitstage       : 4",           "        Urlaubstage       : 1.5",
      "        Krankheitstage    : 1",           "        Samstage          : 1",
      "        Sonntage          : 1",
  };
  for (std::size_t i = 0; i < figures.size(); ++i) {
    EXPECT_EQ(Cells(some[1], 4 + static_cast<int>(i), 2), figures[i]) << i;
  }
}

TEST(MonthOverview, AMissingMonthIsSaidForThreeSeconds) {
  Scenario s{kDate};
  std::string shown;
  // The message is gone once the program is back in the mask, so it has to be read during the
  // delay of 3000 ms itself.
  s.Platform().SetDelayObserver([&](int ms) {
    if (ms == 3000) shown = s.Text(10, 10, 42);
  });
  s.StartInMask().Press(Key::kF5).Press(Key::kEnter).Type("04").Press(Key::kEnter).Idle(1);
  s.Run();
  EXPECT_EQ(shown, "Diese Datei ist nicht vorhanden !");
  EXPECT_EQ(s.Text(6, 6, 22), "MONAT       :  03");  // back in the mask
}

}  // namespace
}  // namespace horalis::testing
