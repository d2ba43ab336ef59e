// F5 on the account: the year on the printer channel, as the other printouts are sent
// (CR LF lines, a form feed at the end), and the year page back after it.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "account_session.h"
#include "common/cp437.h"
#include "support/month_file_fixture.h"

namespace horalis::testing {
namespace {

// A line of the printout: two blanks of margin, the text in code page 437, CR LF.
std::string Printed(const std::string& utf8) {
  return Utf8ToCp437(utf8.empty() ? "" : "  " + utf8) + "\r\n";
}

TEST(AccountPrintout, TheYearOnThePrinter) {
  Scenario s{kToday};
  WriteSmallAccount(s);
  OpenAccount(s).Press(Key::kF5);
  std::string end;
  s.Then([&] { end = s.Text(24, 2, 24); });
  s.Press(Key::kEnter);
  s.Run();
  SCOPED_TRACE(s.Dump());
  const std::string rule(70, '-');
  std::string expected = "\a\a\r\n";  // the readiness probe's two BEL
  expected += std::string(25, ' ') + "ARBEITSZEITKONTO 1995\r\n";
  expected += std::string(25, ' ') + std::string(21, '=') + "\r\n\r\n";
  expected += Printed("Übertrag aus 1994 :     11.800") + "\r\n";
  expected += Printed("MONAT           SOLL       IST  ÜBERSTD.  BUCHUNG.  VERFALL.     SALDO");
  expected += Printed(rule);
  expected += Printed("Januar        14.400    17.000     2.600    -5.000     0.000     9.400");
  expected += Printed("Februar        7.200     4.000    -3.200     0.000    -3.200     3.000");
  expected += Printed("März           0.000     0.000     0.000     0.000     0.000     3.000");
  for (const char* month :
       {"April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember"})
    expected += Printed(month);
  expected += Printed(rule);
  expected += Printed("JAHR 1995     21.600    21.000    -0.600    -5.000    -3.200     3.000");
  expected += "\r\n";
  // 1994 carried 22 days in and let them lapse: its Rest of 30 is 1995's Übertrag. The
  // vacation overview (F5) carries Alter Urlaub instead: 30 + 22.
  expected += Printed("Urlaub 1995: Anspruch 30.0  Übertrag 30.0  genommen 0.0  verfallen 0.0");
  expected += Printed("Rest 60.0  ohne Verfall (F5) 52.0");
  expected += Printed("F5: Alter Urlaub 22.0 als Übertrag.");
  expected += "\r\n\r\n\r\n\r\n\r\n\r\f\r\n";
  EXPECT_EQ(s.Platform().PrinterBytes(), expected);
  // The job's title for a print system, at both readiness checks.
  EXPECT_EQ(s.Platform().PrinterCheckTitles(),
            (std::vector<std::string>{"Arbeitszeitkonto 1995", "Arbeitszeitkonto 1995"}));
  EXPECT_EQ(s.Platform().PrintoutEnds(), std::vector<std::size_t>{expected.size()});
  EXPECT_EQ(end, "Weiter mit Tastendruck ");
  // The key after the printout gives the year page back.
  EXPECT_EQ(s.Text(4, 6, 26), "ARBEITSZEITKONTO 1995");
  EXPECT_EQ(s.Text(24, 1, 11), "F2BUCHUNGEN");
}

// The first year of the account takes its Übertrag from the parameters, and the 22 days
// lapsed on 31 March, which the vacation overview lets stand. No line is wider than the
// paper's 80 columns.
TEST(AccountPrintout, TheVacationOfTheAccountsFirstYear) {
  Scenario s{kToday};
  WriteSmallAccount(s);
  OpenAccount(s).Press(Key::kPgUp).Press(Key::kF5).Press(Key::kEnter);
  s.Run();
  SCOPED_TRACE(s.Dump());
  const std::string printed = s.Platform().PrinterBytes();
  EXPECT_TRUE(
      printed.find(Printed("Urlaub 1994: Anspruch 30.0  Übertrag 22.0  genommen 0.0  verfallen "
                           "22.0") +
                   Printed("Rest 30.0  ohne Verfall (F5) 52.0  Übertrag aus den Parametern (F6)") +
                   Printed("22.0 Tage Übertrag verfielen am 31.03.1994, F5 läßt nichts "
                           "verfallen.")) != std::string::npos)
      << printed;
  for (std::size_t begin = 0, end; (end = printed.find("\r\n", begin)) != std::string::npos;
       begin = end + 2)
    EXPECT_LE(end - begin, 80u) << printed.substr(begin, end - begin);
}

// The table as the year page draws it: a figure too wide for its column is a run of
// stars of the column's width, so that the columns stay apart on the paper too.
TEST(AccountPrintout, AFigureTooWideForItsColumnIsStars) {
  const std::string stars(10, '*');
  const std::string limit = "1995-01-10;KORREKTUR;9999.99;\n";
  struct Case {
    const char* what;
    std::string line;     // of horalis.kto
    int count;            // how often it stands there
    std::string opening;  // eleven cells
    std::string booked;   // January's and the year's
    std::string balance;
  } cases[] = {
      {"four bookings at the limit fit", limit, 4, "      0.000", " 39999.960", " 39999.960"},
      {"eleven do not", limit, 11, "      0.000", stars, stars},
      {"a balance carried in that no column holds", "1994-12-31;UEBERTRAG;9999.99;\n", 29000,
       std::string(11, '*'), "     0.000", stars},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    std::string bookings;
    for (int n = 0; n < c.count; ++n)
      bookings += c.line;
    s.WriteFile("horalis.kto", bookings);
    s.WriteFile("horalis.cfg", "fehltage=ignorieren\n");
    OpenAccount(s).Press(Key::kF5).Press(Key::kEnter);
    s.Run();
    const std::string zeros = "     0.000     0.000     0.000";
    const std::string rule(70, '-');
    std::string expected = Printed("Übertrag aus 1994 :" + c.opening) + "\r\n";
    expected += Printed("MONAT           SOLL       IST  ÜBERSTD.  BUCHUNG.  VERFALL.     SALDO");
    expected += Printed(rule);
    expected += Printed("Januar    " + zeros + c.booked + "     0.000" + c.balance);
    expected += Printed("Februar   " + zeros + "     0.000     0.000" + c.balance);
    expected += Printed("März      " + zeros + "     0.000     0.000" + c.balance);
    for (const char* month :
         {"April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember"})
      expected += Printed(month);
    expected += Printed(rule);
    expected += Printed("JAHR 1995 " + zeros + c.booked + "     0.000" + c.balance);
    const std::string& printed = s.Platform().PrinterBytes();
    EXPECT_NE(printed.find(expected), std::string::npos) << printed;
  }
}

TEST(AccountPrintout, TheYearShownAndItsNote) {
  // 1994 under 8.00 hours a day, which F5's overviews do not know of.
  Scenario s{kToday};
  WriteMonthFile("1994.12", {Worked(15, "07:00", "17:00")});
  s.WriteFile("horalis.hst", HistoryEntry("0001-01-01", WithHoursPerDay("8.00")) +
                                 HistoryEntry("1995-01-01", DefaultParameters()));
  s.WriteFile("horalis.cfg", "fehltage=ignorieren\n");
  OpenAccount(s).Press(Key::kPgUp).Press(Key::kF5).Press(Key::kEnter);
  s.Run();
  const std::string& printed = s.Platform().PrinterBytes();
  EXPECT_NE(printed.find("ARBEITSZEITKONTO 1994\r\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find(
                Printed("Dezember       8.000     9.000     1.000     0.000     0.000     1.000")),
            std::string::npos);
  EXPECT_NE(printed.find(Printed("Jeder Tag unter den Parametern seines Tages; die "
                                 "Stundenübersichten rechnen mit den heutigen.")),
            std::string::npos);
  EXPECT_TRUE(printed.ends_with("\r\f\r\n"));
}

TEST(AccountPrintout, APrinterNotReadyGivenUpReturnsToTheYear) {
  Scenario s{kToday};
  s.Platform().SetPrinterReady(false);
  OpenAccount(s).Press(Key::kF5);
  std::string dialog;
  s.Then([&] { dialog = s.Text(12, 25, 46); });
  s.Press(Key::kEsc);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(dialog, "Drucker nicht bereit !");
  EXPECT_EQ(s.Text(4, 6, 26), "ARBEITSZEITKONTO 1995");
  EXPECT_EQ(s.Text(22, 6, 74),
            "Monat mit <ENTER>, Jahr mit <PgUp>/<PgDn>, zurück zur Maske mit <ESC>");
}

// A printout from a page has row 24 to itself while it waits for the printer or for the
// key after it: the bar's keys do nothing then, and the row never shows the two mixed
// ("FWeiter mit Tastendruck LAUB F5DRUCK"). The page drawn again has its bar back.
TEST(AccountPrintout, TheKeyBarMakesRoomForThePrintoutAndComesBack) {
  const std::string yearBar =
      Padded("F2BUCHUNGEN F3HILFE F4URLAUB F5DRUCK F6EINST. F7FEIERTAGE F8PRÜFUNG ESCZURÜCK", 80);
  const std::string checkBar = Padded("F3HILFE F4MONAT F5DRUCK ESCZURÜCK", 80);
  const std::string further = Padded(" Weiter mit Tastendruck", 80);
  struct Page {
    const char* what;
    std::vector<Key> keys;  // from the year page to the page's print key
    std::string bar;
  } pages[] = {
      {"the year page", {Key::kF5}, yearBar},
      {"the check page", {Key::kF8, Key::kF5}, checkBar},
  };
  struct End {
    const char* what;
    std::function<void(ScriptedPlatform&)> printer;
    Key key;              // ends the wait
    std::string waiting;  // row 24 meanwhile
  } ends[] = {
      {"printed", [](ScriptedPlatform&) {}, Key::kEnter, further},
      {"the printer not ready, given up", [](ScriptedPlatform& p) { p.SetPrinterReady(false); },
       Key::kEsc, std::string(80, ' ')},
      {"the printout failed", [](ScriptedPlatform& p) { p.SetPrintoutEndError(EIO); }, Key::kEnter,
       further},
  };
  for (const Page& page : pages) {
    for (const End& end : ends) {
      SCOPED_TRACE(std::string(page.what) + ", " + end.what);
      Scenario s{kToday};
      end.printer(s.Platform());
      OpenAccount(s);
      for (const Key key : page.keys)
        s.Press(key);
      std::string waiting;
      s.Then([&] { waiting = s.Text(24, 1, 80); });
      s.Press(end.key);
      s.Run();
      SCOPED_TRACE(s.Dump());
      EXPECT_EQ(waiting, end.waiting);
      EXPECT_EQ(s.Text(24, 1, 80), page.bar);
    }
  }
}

}  // namespace
}  // namespace horalis::testing
