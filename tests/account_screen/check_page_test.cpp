// The check page (F8 on the account): the findings of the working-time law for the shown
// year or, after F4, a month; the one under the bar with its whole text and its rule
// explained; PgUp and PgDn move the period, F5 prints the list. Nothing is changed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "account_session.h"
#include "common/calendar_date.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "screen/attributes.h"
#include "support/file_bytes.h"
#include "support/month_file_fixture.h"

namespace horalis::testing {
namespace {

// The days of the fixture, with the default parameters (lunch 0.75 and coffee 0.25 hours):
// Friday 16.12.1994 and Tuesday 07.02.1995 06:00-17:30, 10.5 hours after the breaks (§3);
// Tuesday 10.01.1995 07:00-14:00 with status 6, no break deducted, and Thursday 16.02.1995
// 07:00-14:00 with status 5, only the coffee break of 15 minutes (§4: 7 hours of presence
// need 30 minutes).
void WriteCheckedDays() {
  // The law's rules alone: the weekdays without a day are no finding here.
  PutFile("horalis.cfg", "fehltage=ignorieren\n");
  WriteMonthFile("1994.12", {Worked(16, "06:00", "17:30")});
  WriteMonthFile("1995.01", {Worked(10, "07:00", "14:00", "6")});
  WriteMonthFile("1995.02", {Worked(7, "06:00", "17:30"), Worked(16, "07:00", "14:00", "5")});
}

const std::string kLong = "Arbeitszeit 10:30 Std. über 10 Std.";
const std::string kNoBreak = "Pause 0:00 Std. abgezogen, 0:30 Std. nötig bei 7:00 Std. Anwesenheit";
const std::string kShortBreak =
    "Pause 0:15 Std. abgezogen, 0:30 Std. nötig bei 7:00 Std. Anwesenheit";
// The two as the list shows them: longer than its 50 cells of text, up to a blank.
const std::string kNoBreakListed = "Pause 0:00 Std. abgezogen, 0:30 Std. nötig bei ...";
const std::string kShortBreakListed = "Pause 0:15 Std. abgezogen, 0:30 Std. nötig bei ...";
const std::string kExplained3 = "§3: mehr als 10 Stunden Arbeitszeit an einem Tag";
const std::string kExplained4 = "§4: zu wenig Pause: 30 Min. über 6, 45 über 9 Std., je ab 15 Min.";

// What the check could not look at: on row 17 the holidays where no state is set, on rows
// 20 and 21 the rest; on paper the same under the findings, with "§§" as "Par.".
const std::string kHolidaysNotChecked =
    "Nicht geprüft: Feiertage (kein Bundesland: bundesland= in horalis.cfg).";
const std::string kNotCheckedRow20 =
    "Nicht geprüft: genommene Pausen (nur die abgezogenen), Arbeit außerhalb von";
const std::string kNotCheckedRow21 =
    "HORALIS (Zweitjob, anderes Passwort), Ausnahmen nach §§ 7, 10-14.";
const std::string kNotCheckedPrinted =
    "Nicht geprüft: genommene Pausen (nur die abgezogenen), Arbeit außerhalb";
const std::string kNotCheckedPrintedOn =
    "  von HORALIS (Zweitjob, anderes Passwort), Ausnahmen nach Par. 7, 10-14.";

// A line of the list, columns 4-78: the date, the rule in 13 cells, the text.
std::string FindingRow(const std::string& date, const std::string& rule, const std::string& text) {
  return Padded(date + "  " + Padded(rule, 13) + text, 75);
}

std::vector<std::string> ListRows(const Scenario& s) {
  std::vector<std::string> rows;
  for (int row = 6; row <= 16; ++row)
    rows.push_back(s.Text(row, 4, 78));
  return rows;
}

// The list rows as expected: the findings, then blank rows.
std::vector<std::string> Listed(std::vector<std::string> rows) {
  rows.resize(11, std::string(75, ' '));
  return rows;
}

int BarRow(const Scenario& s) {
  int bar = 0;
  for (int row = 6; row <= 16; ++row) {
    if (s.Attribute(4, row) != kAttrHighlight) continue;
    EXPECT_EQ(s.Attribute(78, row), kAttrHighlight) << row;
    EXPECT_EQ(bar, 0) << "a second bar on row " << row;
    bar = row;
  }
  return bar;
}

Scenario& OpenCheck(Scenario& s) {
  return OpenAccount(s).Press(Key::kF8);
}

// The check of the fixture's days, then the keys on its page.
void OpenCheckOfTheDays(Scenario& s, const std::vector<Key>& keys) {
  WriteCheckedDays();
  OpenCheck(s);
  for (const Key key : keys)
    s.Press(key);
}

TEST(AccountCheck, TheYearsFindingsWithTheOneUnderTheBarExplained) {
  Scenario s{kToday};
  WriteCheckedDays();
  // Every file with its bytes before the check.
  std::vector<std::pair<std::string, std::string>> files;
  const auto filesNow = [&] {
    std::vector<std::pair<std::string, std::string>> now;
    for (const std::string& name : s.FileNames())
      now.emplace_back(name, s.FileBytes(name));
    return now;
  };
  OpenAccount(s).Then([&] { files = filesNow(); });
  s.Press(Key::kF8).Press(Key::kF4).Press(Key::kF4);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.Text(4, 6, 35), "PRÜFUNG ARBEITSZEITGESETZ 1995");
  EXPECT_EQ(s.Text(5, 4, 78), Padded("DATUM       REGEL        BEFUND", 75));
  EXPECT_EQ(s.Attribute(4, 5), kAttrHighlight);
  EXPECT_EQ(ListRows(s), Listed({FindingRow("10.01.1995", "§4", kNoBreakListed),
                                 FindingRow("07.02.1995", "§3", kLong),
                                 FindingRow("16.02.1995", "§4", kShortBreakListed)}));
  EXPECT_EQ(BarRow(s), 6);
  EXPECT_EQ(s.Text(18, 4, 78), Padded(kNoBreak, 75));
  EXPECT_EQ(s.Text(19, 4, 78), Padded(kExplained4, 75));
  EXPECT_EQ(s.Attribute(4, 19), kAttrNotice);
  EXPECT_EQ(s.Attribute(78, 19), kAttrNotice);
  EXPECT_EQ(s.Text(17, 4, 78), Padded(kHolidaysNotChecked, 75));
  EXPECT_EQ(s.Text(20, 4, 78), Padded(kNotCheckedRow20, 75));
  EXPECT_EQ(s.Text(21, 4, 78), Padded(kNotCheckedRow21, 75));
  EXPECT_EQ(s.Text(22, 6, 62), "Auswahl mit <↑><↓>, Zeitraum zurück/vor mit <PgUp>/<PgDn>");
  EXPECT_EQ(s.Text(24, 1, 80), Padded("F3HILFE F4MONAT F5DRUCK ESCZURÜCK", 80));
  EXPECT_FALSE(s.CursorShown());
  // The check reads; it writes nothing.
  EXPECT_EQ(filesNow(), files);
}

TEST(AccountCheck, UpAndDownMoveTheBarAndTheExplanationFollows) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    int bar;
    std::string text;
    std::string explained;
  } cases[] = {
      {"Down: the §3 day", {Key::kDown}, 7, kLong, kExplained3},
      {"Down twice: the last", {Key::kDown, Key::kDown}, 8, kShortBreak, kExplained4},
      {"Down past the last stays there",
       {Key::kDown, Key::kDown, Key::kDown},
       8,
       kShortBreak,
       kExplained4},
      {"Up above the first stays there", {Key::kUp}, 6, kNoBreak, kExplained4},
      {"Down and Up", {Key::kDown, Key::kDown, Key::kUp}, 7, kLong, kExplained3},
      {"End: the last", {Key::kEnd}, 8, kShortBreak, kExplained4},
      {"End and Home: the first", {Key::kEnd, Key::kHome}, 6, kNoBreak, kExplained4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    OpenCheckOfTheDays(s, c.keys);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(BarRow(s), c.bar);
    EXPECT_EQ(s.Text(18, 4, 78), Padded(c.text, 75));
    EXPECT_EQ(s.Text(19, 4, 78), Padded(c.explained, 75));
  }
}

TEST(AccountCheck, F4ShowsAMonthAndPgUpAndPgDnMoveThePeriod) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    std::string title;
    std::vector<std::string> rows;
    std::string keyBar;
  } cases[] = {
      {"F4: today's month, without findings",
       {Key::kF4},
       "PRÜFUNG ARBEITSZEITGESETZ 03.1995",
       {Padded("Keine Befunde.", 75)},
       "F3HILFE F4JAHR F5DRUCK ESCZURÜCK"},
      {"F4 and PgUp: February",
       {Key::kF4, Key::kPgUp},
       "PRÜFUNG ARBEITSZEITGESETZ 02.1995",
       {FindingRow("07.02.1995", "§3", kLong), FindingRow("16.02.1995", "§4", kShortBreakListed)},
       "F3HILFE F4JAHR F5DRUCK ESCZURÜCK"},
      {"back over the turn of the year: December 1994",
       {Key::kF4, Key::kPgUp, Key::kPgUp, Key::kPgUp},
       "PRÜFUNG ARBEITSZEITGESETZ 12.1994",
       {FindingRow("16.12.1994", "§3", kLong)},
       "F3HILFE F4JAHR F5DRUCK ESCZURÜCK"},
      {"and forward again: January 1995",
       {Key::kF4, Key::kPgUp, Key::kPgUp, Key::kPgUp, Key::kPgDn},
       "PRÜFUNG ARBEITSZEITGESETZ 01.1995",
       {FindingRow("10.01.1995", "§4", kNoBreakListed)},
       "F3HILFE F4JAHR F5DRUCK ESCZURÜCK"},
      {"F4 again: the year of the month shown",
       {Key::kF4, Key::kPgUp, Key::kPgUp, Key::kPgUp, Key::kF4},
       "PRÜFUNG ARBEITSZEITGESETZ 1994",
       {FindingRow("16.12.1994", "§3", kLong)},
       "F3HILFE F4MONAT F5DRUCK ESCZURÜCK"},
      {"PgUp on the year: 1994",
       {Key::kPgUp},
       "PRÜFUNG ARBEITSZEITGESETZ 1994",
       {FindingRow("16.12.1994", "§3", kLong)},
       "F3HILFE F4MONAT F5DRUCK ESCZURÜCK"},
      {"PgDn on the year: 1996, nothing yet",
       {Key::kPgDn},
       "PRÜFUNG ARBEITSZEITGESETZ 1996",
       {Padded("Keine Befunde.", 75)},
       "F3HILFE F4MONAT F5DRUCK ESCZURÜCK"},
      {"F4 on another year than today's: its January",
       {Key::kPgUp, Key::kF4},
       "PRÜFUNG ARBEITSZEITGESETZ 01.1994",
       {Padded("Keine Befunde.", 75)},
       "F3HILFE F4JAHR F5DRUCK ESCZURÜCK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    OpenCheckOfTheDays(s, c.keys);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(Padded(s.Text(4, 6, 40), 35), Padded(c.title, 35));
    EXPECT_EQ(ListRows(s), Listed(c.rows));
    EXPECT_EQ(s.Text(24, 1, 80), Padded(c.keyBar, 80));
  }
}

TEST(AccountCheck, NoFindingsNoBarAndNoExplanation) {
  Scenario s{kToday};
  OpenCheck(s);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(ListRows(s), Listed({Padded("Keine Befunde.", 75)}));
  EXPECT_EQ(BarRow(s), 0);
  EXPECT_EQ(s.Text(18, 4, 78), std::string(75, ' '));
  EXPECT_EQ(s.Text(19, 4, 78), std::string(75, ' '));
  EXPECT_EQ(s.Attribute(4, 19), kAttrNormal);
}

TEST(AccountCheck, TheSettingsReachTheCheck) {
  struct Case {
    const char* what;
    std::string settings;
    std::vector<StoredDay> january;
    std::vector<std::string> rows;  // January 1995
  } cases[] = {
      {"Epiphany worked, no state: no holiday", "", {Worked(6, "07:00", "15:00")}, {}},
      {"Epiphany worked in Bavaria",
       "bundesland=BY\n",
       {Worked(6, "07:00", "15:00")},
       {FindingRow("06.01.1995", "§9", "Arbeit am Feiertag Heilige Drei Könige")}},
      {"Epiphany without a day in Bavaria, after the account's first day",
       "bundesland=BY\n",
       {Worked(2, "07:00", "15:00")},
       {FindingRow("06.01.1995", "feiertag", "Feiertag Heilige Drei Könige ohne ...")}},
      {"10:15 of rest from 21:30 to 07:45",
       "",
       {Worked(11, "12:00", "21:30"), Worked(12, "07:45", "16:00")},
       {FindingRow("11.01.1995", "§5", "Ruhezeit 10:15 Std. nach 21:30")}},
      {"which is enough where the least rest is 10 hours",
       "mindestruhezeit=10\n",
       {Worked(11, "12:00", "21:30"), Worked(12, "07:45", "16:00")},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.WriteFile("horalis.cfg", c.settings + "fehltage=ignorieren\n");
    if (!c.january.empty()) WriteMonthFile("1995.01", c.january);
    OpenCheck(s).Press(Key::kF4).Press(Key::kPgUp).Press(Key::kPgUp);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(s.Text(4, 6, 38), "PRÜFUNG ARBEITSZEITGESETZ 01.1995");
    EXPECT_EQ(
        ListRows(s),
        Listed(c.rows.empty() ? std::vector<std::string>{Padded("Keine Befunde.", 75)} : c.rows));
  }
}

TEST(AccountCheck, AListLongerThanThePageScrollsUnderTheBar) {
  // Thirteen days of 10.5 hours, Monday to Friday from 2 January 1995 on.
  std::vector<StoredDay> january;
  std::vector<std::string> dates;
  for (const int day : {2, 4, 6, 10, 12, 16, 18, 20, 24, 26, 30}) {
    january.push_back(Worked(day, "06:00", "17:30"));
    dates.push_back((day < 10 ? "0" : "") + std::to_string(day) + ".01.1995");
  }
  dates.push_back("01.02.1995");
  dates.push_back("03.02.1995");
  const auto rows = [&](std::size_t first) {
    std::vector<std::string> shown;
    for (std::size_t n = first; n < first + 11; ++n)
      shown.push_back(FindingRow(dates[n], "§3", kLong));
    return shown;
  };
  struct Case {
    const char* what;
    int downs;
    int ups;
    std::size_t first;  // the finding on row 6
    int bar;
  } cases[] = {
      {"the bar on the last row", 10, 0, 0, 16},
      {"one further: the list moves up a line", 11, 0, 1, 16},
      {"to the last", 12, 0, 2, 16},
      {"past the last", 13, 0, 2, 16},
      {"and back up within the page", 12, 10, 2, 6},
      {"above the page: the list moves down", 12, 12, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.WriteFile("horalis.cfg", "fehltage=ignorieren\n");  // the days between are no finding
    WriteMonthFile("1995.01", january);
    WriteMonthFile("1995.02", {Worked(1, "06:00", "17:30"), Worked(3, "06:00", "17:30")});
    OpenCheck(s);
    for (int n = 0; n < c.downs; ++n)
      s.Press(Key::kDown);
    for (int n = 0; n < c.ups; ++n)
      s.Press(Key::kUp);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(ListRows(s), rows(c.first));
    EXPECT_EQ(BarRow(s), c.bar);
    EXPECT_EQ(s.Text(18, 4, 78), Padded(kLong, 75));
  }
}

// A line of the printout: two blanks of margin, the text in code page 437, CR LF.
std::string Printed(const std::string& utf8) {
  return Utf8ToCp437(utf8.empty() ? "" : "  " + utf8) + "\r\n";
}

// The holiday with the longest name, not saved on its Monday in 1994: its text is longer
// than the list's cells. The list says it up to a blank; the rows under the list and the
// paper show it whole, never cut inside a word.
TEST(AccountCheck, ALongTextIsShownAndPrintedWhole) {
  const std::string text = "Feiertag Augsburger Hohes Friedensfest ohne gespeicherten Tag";
  Scenario s{kToday};
  s.WriteFile("horalis.cfg", "bundesland=BY\naugsburg=ja\nfehltage=ignorieren\n");
  WriteMonthFile("1994.08", {Worked(1, "07:00", "15:00")});
  OpenCheck(s).Press(Key::kPgUp);
  std::string row18;
  std::string row19;
  s.Then([&] {
    row18 = s.Text(18, 4, 78);
    row19 = s.Text(19, 4, 78);
  });
  s.Press(Key::kF5).Press(Key::kEnter);
  s.Run();
  SCOPED_TRACE(s.Dump());
  // The first of the year's holidays without a day; the bar on it.
  EXPECT_EQ(ListRows(s).front(), FindingRow("08.08.1994", "feiertag",
                                            "Feiertag Augsburger Hohes Friedensfest ohne ..."));
  EXPECT_EQ(row18, Padded(text, 75));
  EXPECT_EQ(row19, Padded("Feiertag Mo-Fr ohne gespeicherten Tag: sein Soll fehlt im Konto", 75));
  const std::string printed = s.Platform().PrinterBytes();
  EXPECT_NE(printed.find(Printed("08.08.1994  feiertag        "
                                 "Feiertag Augsburger Hohes Friedensfest ohne") +
                         Printed(std::string(28, ' ') + "gespeicherten Tag")),
            std::string::npos)
      << printed;
}

TEST(AccountCheck, TheListOnThePrinter) {
  Scenario s{kToday};
  WriteCheckedDays();
  OpenCheck(s).Press(Key::kF5);
  std::string end;
  s.Then([&] { end = s.Text(24, 2, 24); });
  s.Press(Key::kEnter);
  s.Run();
  SCOPED_TRACE(s.Dump());
  std::string expected = "\a\a\r\n";  // the readiness probe's two BEL
  expected += std::string(20, ' ') + "PRUEFUNG ARBEITSZEITGESETZ 1995\r\n";
  expected += std::string(20, ' ') + std::string(31, '=') + "\r\n\r\n";
  // "§" is a control code to many printers: it is printed as "Par.".
  // The rule in 16 columns, for "Par.11-sonntage"; a text longer than the 48 columns
  // after it goes on under itself.
  const std::string under(28, ' ');
  expected += Printed("10.01.1995  Par.4           Pause 0:00 Std. abgezogen, 0:30 Std. nötig bei");
  expected += Printed(under + "7:00 Std. Anwesenheit");
  expected += Printed("07.02.1995  Par.3           " + kLong);
  expected += Printed("16.02.1995  Par.4           Pause 0:15 Std. abgezogen, 0:30 Std. nötig bei");
  expected += Printed(under + "7:00 Std. Anwesenheit");
  expected += "\r\n";
  // Each rule explained once, in the order of its first finding.
  expected += Printed("Par." + kExplained4.substr(std::string("§").size()));
  expected += Printed("Par." + kExplained3.substr(std::string("§").size()));
  expected += "\r\n";
  expected += Printed(kHolidaysNotChecked);
  expected += Printed(kNotCheckedPrinted);
  expected += Printed(kNotCheckedPrintedOn);
  expected += "\r\n\r\n\r\n\r\f\r\n";
  EXPECT_EQ(s.Platform().PrinterBytes(), expected);
  EXPECT_EQ(s.Platform().PrintoutEnds(), std::vector<std::size_t>{expected.size()});
  // The job's title for a print system, at both readiness checks.
  EXPECT_EQ(s.Platform().PrinterCheckTitles(),
            (std::vector<std::string>{"Prüfung 1995", "Prüfung 1995"}));
  EXPECT_EQ(end, "Weiter mit Tastendruck ");
  // The key after the printout gives the page back.
  EXPECT_EQ(s.Text(4, 6, 35), "PRÜFUNG ARBEITSZEITGESETZ 1995");
  EXPECT_EQ(BarRow(s), 6);
}

TEST(AccountCheck, AMonthWithoutFindingsOnThePrinter) {
  Scenario s{kToday};
  WriteCheckedDays();
  OpenCheck(s).Press(Key::kF4).Press(Key::kF5).Press(Key::kEnter);
  s.Run();
  SCOPED_TRACE(s.Dump());
  std::string expected = "\a\a\r\n";
  expected += std::string(20, ' ') + "PRUEFUNG ARBEITSZEITGESETZ 03.1995\r\n";
  expected += std::string(20, ' ') + std::string(34, '=') + "\r\n\r\n";
  expected += Printed("Keine Befunde.");
  expected += "\r\n\r\n";
  expected += Printed(kHolidaysNotChecked);
  expected += Printed(kNotCheckedPrinted);
  expected += Printed(kNotCheckedPrintedOn);
  expected += "\r\n\r\n\r\n\r\f\r\n";
  EXPECT_EQ(s.Platform().PrinterBytes(), expected);
  // The job's title for a print system, at both readiness checks.
  EXPECT_EQ(s.Platform().PrinterCheckTitles(),
            (std::vector<std::string>{"Prüfung 03.1995", "Prüfung 03.1995"}));
}

// Without a state the check knows no holiday: the page and the paper say so in a line of
// its own; with one they do not. What else is not looked at stands whole on both either way.
TEST(AccountCheck, SaysWhatItCouldNotLookAt) {
  struct Case {
    const char* what;
    std::string settings;
    bool holidaysChecked;
  } cases[] = {
      {"no state", "", false},
      {"a state left empty", "bundesland=\n", false},
      {"Bavaria", "bundesland=BY\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.WriteFile("horalis.cfg", c.settings + "fehltage=ignorieren\n");
    WriteMonthFile("1995.01", {Worked(10, "07:00", "14:00", "6")});
    OpenCheck(s);
    std::vector<std::string> rows;
    s.Then([&] {
      for (const int row : {17, 20, 21})
        rows.push_back(s.Text(row, 4, 78));
    });
    s.Press(Key::kF5).Press(Key::kEnter);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(rows, (std::vector<std::string>{
                        Padded(c.holidaysChecked ? "" : kHolidaysNotChecked, 75),
                        Padded(kNotCheckedRow20, 75), Padded(kNotCheckedRow21, 75)}));
    const std::string printed = s.Platform().PrinterBytes();
    const std::string limits = Printed(kNotCheckedPrinted) + Printed(kNotCheckedPrintedOn);
    EXPECT_NE(printed.find(limits + "\r\n\r\n\r\n\r\f"), std::string::npos) << printed;
    EXPECT_EQ(printed.find(Printed(kHolidaysNotChecked) + limits) != std::string::npos,
              !c.holidaysChecked)
        << printed;
    EXPECT_EQ(printed.find("Feiertage") != std::string::npos, !c.holidaysChecked) << printed;
  }
}

// A finding whose text takes two rows: the rows under the list show it whole and leave its
// rule's explanation out rather than cut what the check could not look at. Augsburg's
// holiday, Monday 8 August 1994, worked, and every other Monday to Saturday within its
// eight weeks but Mariä Himmelfahrt too, except a sick day on the Wednesday after it.
TEST(AccountCheck, ATextOfTwoRowsLeavesWhatWasNotCheckedWhole) {
  Scenario s{kToday};
  s.WriteFile("horalis.cfg", "bundesland=BY\naugsburg=ja\nfehltage=ignorieren\n");
  std::map<std::string, std::vector<StoredDay>> months;
  for (long n = DayNumber({1994, 6, 14}); n <= DayNumber({1994, 10, 2}); ++n) {
    const CalendarDate date = DateOfDayNumber(n);
    if (Weekday(date) == 7 || date == CalendarDate{1994, 8, 15}) continue;
    const std::string month = "1994." + TwoDigits(date.month);
    if (date == CalendarDate{1994, 8, 10})
      months[month].push_back(Worked(date.day, "", "", "3"));
    else
      months[month].push_back(Worked(date.day));
  }
  for (const auto& [month, days] : months)
    WriteMonthFile(month, days);
  // The page as the printout gives it back.
  OpenCheck(s).Press(Key::kPgUp).Press(Key::kDown).Press(Key::kF5).Press(Key::kEnter);
  s.Run();
  SCOPED_TRACE(s.Dump());
  // On paper too the rule takes what it needs, a blank after it; the text goes on under
  // itself.
  const std::string printed = s.Platform().PrinterBytes();
  EXPECT_NE(
      printed.find(
          Printed("08.08.1994  Par.11-ersatz-urlaub Ersatzruhetag für den Feiertag Augsburger") +
          Printed(std::string(33, ' ') + "Hohes Friedensfest nur der Krankheitstag") +
          Printed(std::string(33, ' ') + "10.08.1994")),
      std::string::npos)
      << printed;
  // The rule longer than its 13 cells takes five of the text's, and a blank after it.
  EXPECT_EQ(ListRows(s)[1], Padded("08.08.1994  §11-ersatz-urlaub Ersatzruhetag für den Feiertag "
                                   "Augsburger ...",
                                   75));
  EXPECT_EQ(BarRow(s), 7);
  EXPECT_EQ(s.Text(17, 4, 78), std::string(75, ' '));
  EXPECT_EQ(s.Text(18, 4, 78),
            Padded("Ersatzruhetag für den Feiertag Augsburger Hohes Friedensfest nur der", 75));
  EXPECT_EQ(s.Text(19, 4, 78), Padded("Krankheitstag 10.08.1994", 75));
  EXPECT_EQ(s.Attribute(4, 19), kAttrNormal);
  EXPECT_EQ(s.Text(20, 4, 78), Padded(kNotCheckedRow20, 75));
  EXPECT_EQ(s.Text(21, 4, 78), Padded(kNotCheckedRow21, 75));
}

TEST(AccountCheck, ThePeriodShownGoesBackToTheYearPage) {
  Scenario s{kToday};
  OpenCheck(s).Press(Key::kPgUp).Press(Key::kEsc);
  s.Run();
  EXPECT_EQ(s.Text(4, 6, 26), "ARBEITSZEITKONTO 1994") << s.Dump();
}

}  // namespace
}  // namespace horalis::testing
