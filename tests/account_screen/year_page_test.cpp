// The year page of the account: a row per month, the year's row and the balance carried in,
// a year before or after with PgUp and PgDn, and the line of today's target.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "account_session.h"
#include "common/cp437.h"
#include "screen/attributes.h"
#include "support/month_file_fixture.h"

namespace horalis::testing {
namespace {

// A row of the table as the users read it: the name in ten cells, each figure right-aligned
// in ten more.
std::string Row(const std::string& name, const std::vector<std::string>& figures) {
  std::string row = Utf8ToCp437(name);
  row.resize(10, ' ');
  for (const std::string& figure : figures)
    row += std::string(10 - figure.size(), ' ') + figure;
  row.resize(70, ' ');
  return Cp437ToUtf8(row);
}

std::string NameOnly(const std::string& name) {
  return Row(name, {});
}

const std::string kHeading =
    "MONAT           SOLL       IST  ÜBERSTD.  BUCHUNG.  VERFALL.     SALDO";

TEST(AccountYearPage, TheYearOfTheMaskWithItsMonthsAndTheBalanceCarriedIn) {
  Scenario s{kToday};
  WriteSmallAccount(s);
  OpenAccount(s);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.Text(4, 6, 26), "ARBEITSZEITKONTO 1995");
  EXPECT_EQ(s.Text(4, 44, 73), "Übertrag aus 1994 :     11.800");
  const std::vector<std::string> expected = {
      kHeading,
      Row("Januar", {"14.400", "17.000", "2.600", "-5.000", "0.000", "9.400"}),
      Row("Februar", {"7.200", "4.000", "-3.200", "0.000", "-3.200", "3.000"}),
      Row("März", {"0.000", "0.000", "0.000", "0.000", "0.000", "3.000"}),
      // The months after today's show only their names.
      NameOnly("April"),
      NameOnly("Mai"),
      NameOnly("Juni"),
      NameOnly("Juli"),
      NameOnly("August"),
      NameOnly("September"),
      NameOnly("Oktober"),
      NameOnly("November"),
      NameOnly("Dezember"),
      Row("JAHR 1995", {"21.600", "21.000", "-0.600", "-5.000", "-3.200", "3.000"}),
  };
  EXPECT_EQ(TableRows(s, 5, 18), expected);
  for (const int row : {5, 18}) {
    EXPECT_EQ(s.Attribute(6, row), kAttrHighlight) << row;
    EXPECT_EQ(s.Attribute(75, row), kAttrHighlight) << row;
  }
  EXPECT_EQ(s.Attribute(6, 6), kAttrNormal);
  // The balance up to yesterday; at 09:00 from the mask's arrival 07:00 two hours less the
  // hour of breaks so far, and today's target; no note, no problem with the files.
  EXPECT_EQ(s.Text(19, 6, 75),
            Padded("Saldo bis gestern 3.000   Bisher 1:00   Soll erreicht um 15:12", 70));
  EXPECT_EQ(s.Text(20, 6, 75), std::string(70, ' '));
  EXPECT_EQ(PageMessage(s), "");
  EXPECT_EQ(s.Text(22, 6, 74),
            "Monat mit <ENTER>, Jahr mit <PgUp>/<PgDn>, zurück zur Maske mit <ESC>");
  EXPECT_EQ(s.Text(24, 1, 80),
            "F2BUCHUNGEN F3HILFE F4URLAUB F5DRUCK F6EINST. F7FEIERTAGE F8PRÜFUNG ESCZURÜCK   ");
  // Each key's name normal, its label highlighted, the blank between two keys normal.
  for (const auto& [column, attribute] :
       std::vector<std::pair<int, std::uint8_t>>{{1, kAttrNormal},
                                                 {3, kAttrHighlight},
                                                 {12, kAttrNormal},
                                                 {46, kAttrNormal},
                                                 {47, kAttrNormal},
                                                 {49, kAttrHighlight},
                                                 {57, kAttrHighlight},
                                                 {58, kAttrNormal},
                                                 {59, kAttrNormal},
                                                 {61, kAttrHighlight},
                                                 {67, kAttrHighlight},
                                                 {68, kAttrNormal},
                                                 {69, kAttrNormal},
                                                 {72, kAttrHighlight},
                                                 {77, kAttrHighlight},
                                                 {78, kAttrNormal}})
    EXPECT_EQ(s.Attribute(column, 24), attribute) << column;
  EXPECT_FALSE(s.CursorShown());
}

TEST(AccountYearPage, PgUpAndPgDnMoveAYearAndTheBalanceCarriedInFollows) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    std::string title;
    std::string opening;
    std::vector<std::pair<int, std::string>> rows;
  } cases[] = {
      {"PgUp: 1994, with December's day and the hours carried in",
       {Key::kPgUp},
       "ARBEITSZEITKONTO 1994",
       "Übertrag aus 1993 :      0.000",
       {{6, Row("Januar", {"0.000", "0.000", "0.000", "0.000", "0.000", "0.000"})},
        {17, Row("Dezember", {"7.200", "9.000", "1.800", "10.000", "0.000", "11.800"})},
        {18, Row("JAHR 1994", {"7.200", "9.000", "1.800", "10.000", "0.000", "11.800"})}}},
      {"PgUp twice: 1993, before the account begins",
       {Key::kPgUp, Key::kPgUp},
       "ARBEITSZEITKONTO 1993",
       "Übertrag aus 1992 :      0.000",
       {{18, Row("JAHR 1993", {"0.000", "0.000", "0.000", "0.000", "0.000", "0.000"})}}},
      {"PgUp and PgDn: 1995 again",
       {Key::kPgUp, Key::kPgDn},
       "ARBEITSZEITKONTO 1995",
       "Übertrag aus 1994 :     11.800",
       {{6, Row("Januar", {"14.400", "17.000", "2.600", "-5.000", "0.000", "9.400"})}}},
      {"PgDn: 1996, every month still to come",
       {Key::kPgDn},
       "ARBEITSZEITKONTO 1996",
       "Übertrag aus 1995 :      3.000",
       {{6, NameOnly("Januar")},
        {18, Row("JAHR 1996", {"0.000", "0.000", "0.000", "0.000", "0.000", "3.000"})}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    WriteSmallAccount(s);
    OpenAccount(s);
    for (const Key key : c.keys)
      s.Press(key);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(s.Text(4, 6, 26), c.title);
    EXPECT_EQ(s.Text(4, 44, 73), c.opening);
    for (const auto& [row, text] : c.rows)
      EXPECT_EQ(s.Text(row, 6, 75), text) << row;
    // Today belongs to the mask's day, whichever year is shown.
    EXPECT_EQ(s.Text(19, 6, 75),
              Padded("Saldo bis gestern 3.000   Bisher 1:00   Soll erreicht um 15:12", 70));
  }
}

// The bar on the month rows: on the mask's month, moved with Up, Down, Home and End, kept
// by PgUp and PgDn.
TEST(AccountYearPage, TheBarOnTheMonthRows) {
  struct Case {
    const char* what;
    std::string typed;      // into the mask's month field, then its year field
    std::vector<Key> keys;  // on the year page
    int month;              // under the bar
  } cases[] = {
      {"the month of the mask's date", "", {}, 3},
      {"a month typed into the mask", "07", {}, 7},
      {"a month and a year typed into the mask", "111993", {}, 11},
      {"Down, and Up past January stops on it",
       "",
       {Key::kDown, Key::kUp, Key::kUp, Key::kUp, Key::kUp},
       1},
      {"End, and Down past December stops on it", "", {Key::kEnd, Key::kDown}, 12},
      {"Home", "", {Key::kHome}, 1},
      {"PgUp and PgDn keep the month", "", {Key::kDown, Key::kPgUp, Key::kPgDn, Key::kPgUp}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.StartInMask().Type(c.typed).Press(Key::kF8);
    for (const Key key : c.keys)
      s.Press(key);
    s.Run();
    SCOPED_TRACE(s.Dump());
    for (int month = 1; month <= 12; ++month) {
      const std::uint8_t expected = month == c.month ? kAttrHighlight : kAttrNormal;
      EXPECT_EQ(s.Attribute(6, 5 + month), expected) << month;
      EXPECT_EQ(s.Attribute(75, 5 + month), expected) << month;
    }
    EXPECT_EQ(s.Attribute(5, 5 + c.month), kAttrNormal);
    EXPECT_EQ(s.Attribute(76, 5 + c.month), kAttrNormal);
  }
}

TEST(AccountYearPage, TheYearTheAccountOpensWith) {
  struct Case {
    const char* what;
    std::string typedYear;  // into the mask's year field; empty: as the mask shows it
    std::string title;
  } cases[] = {
      {"the year of today's mask", "", "ARBEITSZEITKONTO 1995"},
      {"the year typed into the mask", "1993", "ARBEITSZEITKONTO 1993"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.StartInMask();
    if (!c.typedYear.empty()) s.Press(Key::kDown).Type(c.typedYear);
    s.Press(Key::kF8);
    s.Run();
    EXPECT_EQ(s.Text(4, 6, 26), c.title) << s.Dump();
  }
}

TEST(AccountYearPage, DaysUnderTheParametersOfTheirOwnDayAreNoted) {
  // Until February 8.00 hours a day: the January days are 8.0 and 9.0 hours, 0.0 and 1.0
  // over; F5 reckons them with today's 7.20.
  Scenario s{kToday};
  WriteMonthFile("1995.01", {Worked(2), Worked(3, "07:00", "17:00")});
  s.WriteFile("horalis.cfg", "fehltage=ignorieren\n");
  s.WriteFile("horalis.hst", HistoryEntry("0001-01-01", WithHoursPerDay("8.00")) +
                                 HistoryEntry("1995-02-01", DefaultParameters()));
  OpenAccount(s);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.Text(6, 6, 75),
            Row("Januar", {"16.000", "17.000", "1.000", "0.000", "0.000", "1.000"}));
  EXPECT_EQ(s.Text(20, 6, 63), "Hinweis: F5 rechnet alle Tage mit den heutigen Parametern.");
}

TEST(AccountYearPage, WhatIsWrongWithTheFilesIsNamed) {
  struct Case {
    const char* what;
    std::string bookings;
    std::string settings;
    std::string message;
    std::string unreadableMonth;  // a month file that is there and cannot be read
  } cases[] = {
      {"a damaged booking line", "1995-01-31;KORREKTUR;1;x\nkaputt\n", "",
       "horalis.kto Zeile 2 nicht lesbar, nicht gezählt", ""},
      {"a lapse day that does not read", "", "# Konto\nresturlaub_verfall=morgen\n",
       "horalis.cfg Zeile 2 nicht lesbar, es gilt resturlaub_verfall=31.03.", ""},
      {"two problems: the first and how many more", "kaputt\n", "resturlaub_verfall=morgen\n",
       "horalis.kto Zeile 1 nicht lesbar, nicht gezählt (+1)", ""},
      {"a state that does not read", "", "bundesland=Bayern\n",
       "horalis.cfg Zeile 1 nicht lesbar, es gilt bundesland=keiner", ""},
      {"the settings of the holidays and of the rest: the first and how many more", "",
       "augsburg=jein\nmindestruhezeit=8\nkatholische_gemeinde=x\n",
       "horalis.cfg Zeile 1 nicht lesbar, es gilt augsburg=nein (+2)", ""},
      {"the days the account owes: a value that does not read", "",
       "arbeitstage=Mo-Fr\nfehltage=nie\n",
       "horalis.cfg Zeile 2 nicht lesbar, es gilt fehltage=soll", ""},
      {"a setting of the check that does not read", "", "ausgleichszeitraum=monatlich\n",
       "horalis.cfg Zeile 1 nicht lesbar, es gilt ausgleichszeitraum=24wochen", ""},
      {"a month file that cannot be read", "", "",
       "Die Datei 1995.02 ist nicht lesbar, nicht gezählt", "1995.02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    if (!c.bookings.empty()) s.WriteFile("horalis.kto", c.bookings);
    if (!c.settings.empty()) s.WriteFile("horalis.cfg", c.settings);
    // A loop of links: no user can open it, root included.
    if (!c.unreadableMonth.empty())
      std::filesystem::create_symlink(c.unreadableMonth, c.unreadableMonth);
    OpenAccount(s);
    s.Run();
    EXPECT_EQ(PageMessage(s), c.message) << s.Dump();
    EXPECT_EQ(s.Attribute(6, 21), kAttrAlert);
  }
}

// `count` bookings of the same line, as a file made by hand may hold them.
std::string Repeated(const std::string& line, int count) {
  std::string file;
  for (int n = 0; n < count; ++n)
    file += line;
  return file;
}

// A row of the page from frame to frame: the table's 70 cells from column 6.
std::string FramedRow(const std::string& cells) {
  return "║    " + Padded(cells, 70) + "    ║";
}

// Figures too wide for their column of ten cells (eleven for the balance carried in) are
// shown as a run of stars of the column's width: the columns stay apart and the frame
// holds. Bookings only in January 1995 (and 1994 for the balance carried in), no days.
TEST(AccountYearPage, AFigureTooWideForItsColumnIsStarsAndTheFrameHolds) {
  const std::string limit = "1995-01-10;KORREKTUR;9999.99;\n";
  const std::string stars(10, '*');
  struct Case {
    const char* what;
    std::string bookings;
    std::string opening;  // the balance carried in, eleven cells
    std::string booked;   // January's and the year's BUCHUNG.
    std::string balance;  // SALDO from January on
    std::string message;  // row 21
  } cases[] = {
      {"four bookings at the limit", Repeated(limit, 4), "0.000", "39999.960", "39999.960", ""},
      {"ten: nine characters, the most a column holds", Repeated(limit, 10), "0.000", "99999.900",
       "99999.900", ""},
      {"eleven: stars", Repeated(limit, 11), "0.000", stars, stars, ""},
      {"ten below zero: ten characters leave no blank",
       Repeated("1995-01-10;KORREKTUR;-9999.99;\n", 10), "0.000", stars, stars, ""},
      {"payouts", Repeated("1995-01-10;AUSZAHLUNG;9999.99;\n", 11), "0.000", stars, stars, ""},
      {"one booking back from eleven: the balance fits again",
       Repeated(limit, 11) + "1995-01-20;KORREKTUR;-9999.99;\n", "0.000", "99999.900", "99999.900",
       ""},
      {"29,000 bookings at the limit carried in from 1994",
       Repeated("1994-12-31;UEBERTRAG;9999.99;\n", 29000), std::string(11, '*'), "0.000", stars,
       ""},
      {"29,000 lines beyond the limit: not counted, named",
       Repeated("1995-01-10;KORREKTUR;999999.99;\n", 29000), "0.000", "0.000", "0.000",
       "horalis.kto Zeile 1 nicht lesbar, nicht gezählt (+28999)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    ASSERT_LT(c.bookings.size(), std::size_t{1} << 20);
    s.WriteFile("horalis.kto", c.bookings);
    s.WriteFile("horalis.cfg", "fehltage=ignorieren\n");
    OpenAccount(s);
    s.Run();
    SCOPED_TRACE(s.Dump());
    const std::string zero = "0.000";
    std::vector<std::string> expected = {
        "║    ARBEITSZEITKONTO 1995                 Übertrag aus 1994 :" +
            std::string(11 - c.opening.size(), ' ') + c.opening + "      ║",
        FramedRow(kHeading),
        FramedRow(Row("Januar", {zero, zero, zero, c.booked, zero, c.balance})),
        FramedRow(Row("Februar", {zero, zero, zero, zero, zero, c.balance})),
        FramedRow(Row("März", {zero, zero, zero, zero, zero, c.balance}))};
    for (const char* month :
         {"April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember"})
      expected.push_back(FramedRow(NameOnly(month)));
    expected.push_back(FramedRow(Row("JAHR 1995", {zero, zero, zero, c.booked, zero, c.balance})));
    std::vector<std::string> rows;
    for (int row = 4; row <= 18; ++row)
      rows.push_back(s.Text(row, 1, 80));
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(PageMessage(s), c.message);
  }
}

// Today: the balance up to yesterday and the limits; when the mask shows today with an
// arrival time (typed, or else stamped with horalis kommt), the hours so far and when the target,
// an evened-out account and the upper limit are reached. With the default parameters a day of 7.2
// hours and an hour of breaks: from 08:00 the target is reached at 16:12; at 12:30 that day has
// 3:30 hours so far.
TEST(AccountYearPage, Today) {
  struct Case {
    const char* what;
    std::vector<StoredDay> february;
    std::string bookings;
    std::string settings;
    std::vector<KeyStep> mask;  // from the month field
    std::string row19, row20;
    std::string stamped = "";  // horalis.stm: an arrival of `horalis kommt` still open
  } cases[] = {
      {"a balance above zero: the target only",
       {Worked(6, "07:00", "17:00")},
       "",
       "",
       {Key::kDown, Key::kDown, std::string("0800")},
       "Saldo bis gestern 1.800   Bisher 3:30   Soll erreicht um 16:12",
       ""},
      {"3.2 hours short up to yesterday: evened out 3:12 after the target",
       {Worked(6, "07:00", "12:00")},
       "",
       "",
       {Key::kDown, Key::kDown, std::string("0800")},
       "Saldo bis gestern -3.200   Bisher 3:30   Soll erreicht um 16:12",
       "Konto ausgeglichen um 19:24"},
      {"a booking of today counts only at its end",
       {Worked(6, "07:00", "12:00")},
       "1995-03-05;KORREKTUR;5;heute\n",
       "",
       {Key::kDown, Key::kDown, std::string("0800")},
       "Saldo bis gestern -3.200   Bisher 3:30   Soll erreicht um 16:12",
       "Konto ausgeglichen um 19:24"},
      {"a booking of yesterday evens it out: nothing to make up",
       {Worked(6, "07:00", "12:00")},
       "1995-03-04;KORREKTUR;3.2;gestern\n",
       "",
       {Key::kDown, Key::kDown, std::string("0800")},
       "Saldo bis gestern 0.000   Bisher 3:30   Soll erreicht um 16:12",
       ""},
      {"an empty account has no balance; the arrival the mask offers counts",
       {},
       "",
       "",
       {},
       "Bisher 4:30   Soll erreicht um 15:12",
       ""},
      {"the mask shows another day: the balance only",
       {Worked(6, "07:00", "12:00")},
       "",
       "",
       {Key::kUp, std::string("04")},
       "Saldo bis gestern -3.200",
       ""},
      {"within the limits: how far to each, and when the upper one is reached",
       {Worked(6, "07:00", "17:00")},
       "",
       "gleitzeit_plus=3\ngleitzeit_minus=2\n",
       {Key::kDown, Key::kDown, std::string("0800")},
       "Saldo bis gestern 1.800   bis +3.000: 1.200   bis -2.000: 3.800",
       "Bisher 3:30   Soll erreicht um 16:12   Obergrenze erreicht um 17:24"},
      {"below the lower limit: by how much",
       {Worked(6, "07:00", "12:00")},
       "",
       "gleitzeit_minus=2\n",
       {Key::kDown, Key::kDown, std::string("0800")},
       "Saldo bis gestern -3.200   unter -2.000: 1.200   Bisher 3:30",
       "Soll erreicht um 16:12   Konto ausgeglichen um 19:24"},
      {"an arrival stamped for today: the mask offers it, the line counts from it",
       {Worked(6, "07:00", "17:00")},
       "",
       "",
       {},
       "Saldo bis gestern 1.800   Bisher 3:30   Soll erreicht um 16:12",
       "",
       "1995-03-05 08:00\n"},
      {"a KOMMTZEIT typed over the stamped arrival counts instead",
       {Worked(6, "07:00", "17:00")},
       "",
       "",
       {Key::kDown, Key::kDown, std::string("0900")},
       "Saldo bis gestern 1.800   Bisher 2:30   Soll erreicht um 17:12",
       "",
       "1995-03-05 08:00\n"},
      {"a KOMMTZEIT that does not read: the stamped arrival counts",
       {Worked(6, "07:00", "17:00")},
       "",
       "",
       {Key::kDown, Key::kDown, std::string("99")},
       "Saldo bis gestern 1.800   Bisher 3:30   Soll erreicht um 16:12",
       "",
       "1995-03-05 08:00\n"},
      {"an arrival stamped on another day counts for nothing",
       {Worked(6, "07:00", "17:00")},
       "",
       "",
       {Key::kDown, Key::kDown, std::string("99")},
       "Saldo bis gestern 1.800",
       "",
       "1995-03-04 08:00\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday, {12, 30, 0, 0}};
    if (!c.february.empty()) WriteMonthFile("1995.02", c.february);
    if (!c.bookings.empty()) s.WriteFile("horalis.kto", c.bookings);
    s.WriteFile("horalis.cfg", "fehltage=ignorieren\n" + c.settings);
    if (!c.stamped.empty()) s.WriteFile("horalis.stm", c.stamped);
    s.StartInMask().Play(c.mask).Press(Key::kF8);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(s.Text(19, 6, 75), Padded(c.row19, 70));
    EXPECT_EQ(s.Text(20, 6, 75), Padded(c.row20, 70));
  }
}

// The month rows whose end balance lies beyond a limit: the balance in red, '>' above the
// upper limit, '<' below the lower one; months after today's are not marked.
TEST(AccountYearPage, BalancesBeyondTheLimitsAreMarked) {
  Scenario s{kToday};
  WriteSmallAccount(s);  // 9.400 at the end of January, 3.000 at the end of February
  s.WriteFile("horalis.cfg", "fehltage=ignorieren\ngleitzeit_plus=5\ngleitzeit_minus=2\n");
  s.WriteFile("horalis.kto",
              "1994-12-31;UEBERTRAG;10;Altes System\n"
              "1995-01-31;AUSZAHLUNG;5;Januar\n"
              "1995-02-10;AUSZAHLUNG;12;\n"
              "1995-02-28;KAPPUNG;3;Grenze\n");
  OpenAccount(s);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.Text(6, 66, 77), "     9.400 >");
  EXPECT_EQ(s.Attribute(66, 6), kAttrNotice);
  EXPECT_EQ(s.Attribute(77, 6), kAttrNotice);
  EXPECT_EQ(s.Text(7, 66, 77), "    -5.800 <");
  EXPECT_EQ(s.Text(8, 66, 77), "    -5.800 <");
  EXPECT_EQ(s.Text(9, 66, 77), std::string(12, ' '));
  EXPECT_EQ(s.Attribute(66, 9), kAttrNormal);
}

TEST(AccountYearPage, NoTargetWithoutAnArrival) {
  Scenario s{kToday};
  s.StartInMask("", "").Press(Key::kF8);
  s.Run();
  EXPECT_EQ(s.Text(4, 6, 26), "ARBEITSZEITKONTO 1995");
  EXPECT_EQ(s.Text(19, 6, 75), std::string(70, ' ')) << s.Dump();
}

}  // namespace
}  // namespace horalis::testing
