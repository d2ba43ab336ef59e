#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "support/month_file_fixture.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

const CalendarDate kDate{1995, 3, 5};
const std::string kRule = std::string(78, '\xC4') + "\r\n";
const std::string kHead = "\r\n" + std::string(25, ' ') + "STUNDENUEBERSICHT 1995\r\n" +
                          std::string(25, ' ') + std::string(22, '=') + "\r\n\r\n\r\n" +
                          "  Jahr/   Arbeits-   \x9A"
                          "ber-\r\n" +
                          "  Monat   Stunden   Stunden  Urlaub  Krank  Samstage  Sonntage\r\n" +
                          kRule + "\r\n";

// A row as the printer receives it: each value after a carriage return, tabs and blanks.
std::string Row(const std::string& name, const std::string& hours, const std::string& overtime,
                const std::string& vacation, const std::string& sick, const std::string& saturdays,
                const std::string& sundays, const std::string& mark) {
  return "\r " + name + "\r\t   " + hours + "\r\t\t     " + overtime + "\r\t\t\t      " + vacation +
         "\r\t\t\t\t       " + sick + "\r\t\t\t\t\t       " + saturdays + "\r\t\t\t\t\t\t\t " +
         sundays + "\r\t\t\t\t\t\t\t\t" + mark + "\r\n\r\n";
}

std::string Sums(const std::string& hours, const std::string& overtime, const std::string& vacation,
                 const std::string& sick, const std::string& saturdays,
                 const std::string& sundays) {
  return "\r\n" + kRule + "\r\n" + "\r\t   " + hours + "\r\t\t     " + overtime + "\r\t\t\t      " +
         vacation + "\r\t\t\t\t       " + sick + "\r\t\t\t\t\t       " + saturdays +
         "\r\t\t\t\t\t\t\t " + sundays + "\r\n\r\n\r\n\r\n\r\n" + "\r\f\r\n";
}

// Item 7 of the menu for 1995; an idle step lets the printout run without a key waiting.
Scenario& StartYearPrintout(Scenario& s) {
  s.StartInMask().Press(Key::kF5);
  for (int i = 0; i < 6; ++i)
    s.Press(Key::kDown);
  return s.Press(Key::kEnter).Press(Key::kEnter);
}

TEST(YearPrintout, JanuaryAndFebruaryOnly) {
  Scenario s{kDate};
  StartYearPrintout(s).Idle(1).Press(Key::kEnter);
  StoredDay foreign = Worked(28);
  foreign.password = "other";
  // January: 8.0 hours, a half day of vacation (07:00-10:00 less the breaks: 2.0) and a
  // short day of 4.0; February: 26 vacation days of 7.2 hours, a half day of 6.0 and a day
  // under another password.
  WriteMonthFile("1995.01",
                 {Worked(2), Worked(3, "07:00", "10:00", "2"), Worked(4, "07:00", "12:00", "0")});
  std::vector<StoredDay> february;
  for (int day = 1; day <= 26; ++day)
    february.push_back(Worked(day, "07:00", "16:00", "1"));
  february.push_back(Worked(27, "07:00", "14:00", "2"));
  february.push_back(foreign);
  WriteMonthFile("1995.02", february);
  s.Run();
  const std::string expected =
      "\a\a" + kHead + Row("1995.01", "14.000", "-2.400", "0.50", "0", "0", "0", "") +
      Row("1995.02", "193.200", " 0.000", "26.50", "0", "0", "0", "PASSWORT !") +
      Sums("207.200", " -2.400", "27.00", "0", "0", "0");
  EXPECT_EQ(s.Platform().PrinterBytes(), expected);
  // The job's title for a print system, at both readiness checks.
  EXPECT_EQ(s.Platform().PrinterCheckTitles(),
            (std::vector<std::string>{"Jahresübersicht 1995", "Jahresübersicht 1995"}));
  EXPECT_EQ(s.Platform().PrintoutEnds(), std::vector<std::size_t>{expected.size()});
}

TEST(YearPrintout, AYearWithoutFilesPrintsZeroSums) {
  Scenario s{kDate};
  StartYearPrintout(s).Idle(1).Press(Key::kEnter);
  s.Run();
  EXPECT_EQ(s.Platform().PrinterBytes(),
            "\a\a" + kHead + Sums("  0.000", "  0.000", " 0.00", "0", "0", "0"));
}

TEST(YearPrintout, EscWhileMarchIsReadStopsAfterFebruary) {
  Scenario s{kDate};
  // January and February are read slot by slot, 62 polls; the Esc comes in March.
  StartYearPrintout(s).AfterPolls(62).Press(Key::kEsc).Idle(1);
  WriteMonthFile("1995.01", {Worked(2)});
  WriteMonthFile("1995.02", {Worked(2)});
  WriteMonthFile("1995.03", {Worked(2)});
  s.Run();
  EXPECT_EQ(s.Platform().PrinterBytes(),
            "\a\a" + kHead + Row("1995.01", " 8.000", " 0.800", "0.00", "0", "0", "0", "") +
                Row("1995.02", " 8.000", " 0.800", "0.00", "0", "0", "0", ""));
  EXPECT_EQ(s.Platform().PrintoutEnds(),
            std::vector<std::size_t>{s.Platform().PrinterBytes().size()});
  // The Esc was the printout's own: the mask moved on only with the prompt's Enter.
  EXPECT_EQ(s.ActiveField(), 3);
}

TEST(YearPrintout, APrinterThatFailsStopsThePrintoutAndTheProgramGoesOn) {
  struct Case {
    const char* what;
    std::size_t capacity;
    int endError;
    std::string printed;
  } cases[] = {
      {"in January's row", 2 + kHead.size() + 10, 0, "\a\a" + kHead},
      {"the print command fails at the end", std::string::npos, EIO, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kDate};
    s.Platform().SetPrinterCapacity(c.capacity);
    s.Platform().SetPrintoutEndError(c.endError);
    WriteMonthFile("1995.01", {Worked(2)});
    StartYearPrintout(s).Idle(1);
    std::string shown;
    s.Then([&] { shown = s.Text(10, 20, 48) + "|" + s.Text(24, 2, 24); });
    s.Press(Key::kEnter);
    bool backInMask = false;
    s.Then([&] { backInMask = s.InMask(); });
    EXPECT_EQ(IoErrorOfRun(s), std::nullopt);
    EXPECT_EQ(shown, "Druckausgabe fehlgeschlagen !|Weiter mit Tastendruck ");
    EXPECT_TRUE(backInMask);
    EXPECT_EQ(s.Platform().PrintoutEnds().size(), 1u);
    if (!c.printed.empty()) {
      EXPECT_EQ(s.Platform().PrinterBytes(), c.printed);
    }
  }
}

}  // namespace
}  // namespace horalis::testing
