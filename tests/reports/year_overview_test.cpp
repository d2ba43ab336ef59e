#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/io_error.h"
#include "screen/attributes.h"
#include "shown_report.h"
#include "support/month_file_fixture.h"
#include "support/scenario.h"
#include "support/screen_dump.h"

namespace horalis::testing {
namespace {

const CalendarDate kDate{1995, 3, 5};

struct File {
  std::string name;
  std::vector<StoredDay> days;
  std::string fillerPassword{kDefaultPassword};
};
using MonthFiles = std::vector<File>;

// Opens menu item 2 and answers its prompt: with the proposed 1995, or with `year` typed
// over it.
void OpenYearOverview(Scenario& s, std::string_view year = "") {
  s.Press(Key::kF5).Press(Key::kDown).Press(Key::kEnter).Type(year).Press(Key::kEnter);
}

// Runs the year overview to its final key; the screen at the final key, or nothing when
// the report did not wait for one.
std::optional<Shown> ShowYearOverview(Scenario& s, std::string_view year = "") {
  OpenYearOverview(s, year);
  // The report looks for waiting keys while it reads the months: the pause keeps the
  // final key out of its sight until it waits for it.
  s.Idle(1);
  std::optional<Shown> shown;
  s.Then([&] { shown = ShownNow(s); });
  s.Press(Key::kEnter);
  s.Run();
  return shown;
}

std::optional<Shown> YearOverviewOf(const MonthFiles& files) {
  Scenario s{kDate};
  s.StartInMask();
  for (const File& file : files)
    WriteMonthFile(file.name, file.days, file.fillerPassword);
  return ShowYearOverview(s);
}

StoredDay WithPassword(StoredDay day, std::string password) {
  day.password = std::move(password);
  return day;
}

TEST(YearOverview, MarchAndJulyOnly) {
  // Default parameters: target 7.20, breaks 0.75 and 0.25, minute-exact.
  const auto shown = YearOverviewOf({
      {"1995.03",
       {Worked(1), Worked(2, "07:00", "16:30"), Worked(3, "00:00", "00:00", "1"),
        Worked(4, "00:00", "00:00", "3"), Note(5, {"NOTIZ"})}},
      {"1995.07",
       {Worked(1, "08:00", "12:00", "7"), Worked(2, "08:00", "11:00", "9"),
        Worked(3, "07:00", "10:00")}},
      {"1996.01", {Worked(1)}},  // the next year's
  });
  ASSERT_TRUE(shown);
  SCOPED_TRACE(shown->dump);
  EXPECT_EQ(shown->Row(4), "         Jahr/   Arbeits-   Über-");
  EXPECT_EQ(shown->Row(5), "         Monat   Stunden   Stunden  Urlaub  Krank  Samstage  Sonntage");
  EXPECT_EQ(shown->Row(6), kReportRule);
  // Column:      10        20        30       39       48       57       66
  EXPECT_EQ(shown->Row(7), "        1995.03   30.900      2.100  1.00     1        0        0");
  EXPECT_EQ(shown->Row(8), "        1995.07    7.000     -0.200  0.00     0        1        1");
  EXPECT_EQ(shown->Row(9), kReportRule);
  EXPECT_EQ(shown->Row(10), "                   37.900     1.900   1.00    1        1        1");
  for (int row = 11; row <= 22; ++row)
    EXPECT_EQ(shown->Row(row), "") << row;
  EXPECT_EQ(ScreenText(shown->screen, 24, 1, 25), " Weiter mit Tastendruck  ");
  EXPECT_FALSE(shown->cursorShown);
  // The ten cells of the password flag blink on every month row, flagged or not.
  for (int row = 4; row <= 10; ++row) {
    for (int column = 2; column <= 79; ++column) {
      const bool flag = (row == 7 || row == 8) && column >= 69 && column <= 78;
      EXPECT_EQ(shown->screen.Attribute(column, row), flag ? kAttrAlert : kAttrNormal)
          << column << "," << row;
    }
  }
}

TEST(YearOverview, PasswordFlag) {
  const std::string flagged = "  PASSWORT !";
  struct Case {
    const char* what;
    File march;
    std::string marchRow;
  } cases[] = {
      {"empty slots saved under an earlier password flag the month, its own days count",
       {"1995.03", {Worked(1), Worked(2)}, "oldpw"},
       "        1995.03   16.000      1.600  0.00     0        0        0" + flagged},
      {"a day under another password is left out and flags the month",
       {"1995.03", {Worked(1), WithPassword(Worked(2), "other")}},
       "        1995.03    8.000      0.800  0.00     0        0        0" + flagged},
      {"a note under another password flags the month",
       {"1995.03", {Worked(1), WithPassword(Note(2, {"NOTIZ"}), "other")}},
       "        1995.03    8.000      0.800  0.00     0        0        0" + flagged},
      {"slots beyond 31 are not looked at",
       {"1995.03", {Worked(1), WithPassword(Worked(35), "other")}},
       "        1995.03    8.000      0.800  0.00     0        0        0"},
      {"everything under the current password",
       {"1995.03", {Worked(1), Worked(2)}},
       "        1995.03   16.000      1.600  0.00     0        0        0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // April after March: the flag is the month's own.
    const auto shown = YearOverviewOf({c.march, {"1995.04", {Worked(1)}}});
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Row(7), c.marchRow);
    EXPECT_EQ(shown->Row(8), "        1995.04    8.000      0.800  0.00     0        0        0");
    EXPECT_EQ(shown->screen.Attribute(69, 7), kAttrAlert);
    EXPECT_EQ(shown->screen.Attribute(78, 7), kAttrAlert);
  }
}

TEST(YearOverview, HalfDaysInTwoMonthsAddUpToOneDay) {
  const auto shown = YearOverviewOf({
      {"1995.02", {Worked(6, "07:00", "11:00", "2")}},
      {"1995.11", {Worked(6, "07:00", "11:00", "E")}},
  });
  ASSERT_TRUE(shown);
  SCOPED_TRACE(shown->dump);
  // 4 hours less both breaks for "2", without any break for "E"; no overtime either way.
  EXPECT_EQ(shown->Row(7), "        1995.02    3.000      0.000  0.50     0        0        0");
  EXPECT_EQ(shown->Row(8), "        1995.11    4.000      0.000  0.50     0        0        0");
  EXPECT_EQ(shown->Row(10), "                    7.000     0.000   1.00    0        0        0");
}

TEST(YearOverview, ZerosAreWrittenInFullWidth) {
  struct Case {
    const char* what;
    MonthFiles files;
    std::vector<std::string> rows;  // from row 7 on
  } cases[] = {
      {"no month of the year has a file",
       {{"1994.03", {Worked(1)}}},
       {kReportRule, "                    0.000     0.000   0.00    0        0        0", ""}},
      {"a month of empty slots and notes",
       {{"1995.05", {Note(3, {"NOTIZ"})}}},
       {"        1995.05    0.000      0.000  0.00     0        0        0", kReportRule,
        "                    0.000     0.000   0.00    0        0        0", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto shown = YearOverviewOf(c.files);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Row(6), kReportRule);
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(shown->Row(7 + static_cast<int>(i)), c.rows[i]) << "row " << 7 + i;
    }
  }
}

TEST(YearOverview, MonthsWithoutFileAreSkipped) {
  struct Case {
    const char* what;
    std::string year;               // typed over the proposal
    std::vector<std::string> rows;  // from row 7 on
  } cases[] = {
      {"twelve months, four with a file",
       "",
       {"        1995.01", "        1995.06", "        1995.10", "        1995.12", kReportRule}},
      {"another year", "1996", {"        1996.02", kReportRule}},
      {"a year typed with a letter", "199X", {kReportRule}},
      {"a year typed with a slash names no file here", "19/5", {kReportRule}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kDate};
    s.StartInMask();
    for (const char* name : {"1995.01", "1995.06", "1995.10", "1995.12", "1996.02"})
      WriteMonthFile(name, {Worked(1)});
    // "19/5.03" would reach into a folder: a complete month file waits there.
    std::filesystem::create_directory("19");
    WriteMonthFile("19/5.03", {Worked(1)});
    const auto shown = ShowYearOverview(s, c.year);
    ASSERT_TRUE(shown);
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(shown->Row(7 + static_cast<int>(i)).substr(0, c.rows[i].size()), c.rows[i])
          << "row " << 7 + i;
    }
  }
}

TEST(YearOverview, EscEndsTheReportAtOnce) {
  struct Case {
    const char* what;
    bool inPrompt;               // Esc in the prompt, else while the months are read
    std::vector<Key> keysFirst;  // waiting before the Esc while the months are read
  } cases[] = {
      {"Esc in the prompt", true, {}},
      {"Esc while the months are read", false, {}},
      {"Esc after other keys while the months are read", false, {Key::kF1, Key::kTab}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kDate};
    s.StartInMask();
    WriteMonthFile("1995.03", {Worked(1)});
    WriteMonthFile("1995.07", {Worked(1)});
    std::vector<std::string> before;
    s.Then([&] { before = MaskRows(s); });
    if (c.inPrompt) {
      s.Press(Key::kF5).Press(Key::kDown).Press(Key::kEnter).Type("19").Press(Key::kEsc);
    } else {
      OpenYearOverview(s);
      for (const Key key : c.keysFirst)
        s.Press(key);
      s.Press(Key::kEsc);
    }
    // The next wait is the main mask's: the report waited for no final key.
    std::optional<std::vector<std::string>> after;
    int field = 0;
    s.Then([&] {
      after = MaskRows(s);
      field = s.ActiveField();
    });
    s.Run();
    ASSERT_TRUE(after);
    EXPECT_EQ(*after, before);
    // The Esc is the prompt's (the mask stays in its field) or the report's (the mask goes on
    // with the prompt's Enter); it never reaches the mask.
    EXPECT_EQ(field, c.inPrompt ? 2 : 3);
    EXPECT_TRUE(s.CursorShown());
  }
}

TEST(YearOverview, OtherKeysWhileReadingAreIgnored) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> waiting;  // key codes waiting while the months are read
  } cases[] = {
      {"a letter", {'x'}},
      {"a function key", KeyBytes(Key::kF10)},
      {"an extended key whose second code is that of Esc (Alt+])", {0, 27}},
      {"several keys", {'x', 'y', 13, 0, 0x3B}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kDate};
    s.StartInMask();
    WriteMonthFile("1995.03", {Worked(1)});
    OpenYearOverview(s);
    for (const std::uint8_t code : c.waiting)
      s.Platform().AddKey(code);
    s.Idle(1);
    std::optional<Shown> shown;
    s.Then([&] { shown = ShownNow(s); });
    s.Type("q");
    MaskAfterReport after;
    KeepMaskAfterReport(s, after);
    s.Run();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Row(7), "        1995.03    8.000      0.800  0.00     0        0        0");
    EXPECT_EQ(shown->Row(9), "                    8.000     0.800   0.00    0        0        0");
    ExpectMaskGoesOnUntouched(after);
  }
}

}  // namespace
}  // namespace horalis::testing
