// The bookings page (F2 on the account): the lines of horalis.kto in file order, a booking
// added through the form, the one under the bar deleted after J. Every other line of the
// file, comments and damaged lines included, stays byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account_session.h"
#include "screen/attributes.h"

namespace horalis::testing {
namespace {

// A file edited by hand: a comment, an empty line, a line written with CR LF, a damaged
// line and three bookings.
const std::string kJanuary = "1995-01-10;KORREKTUR;1;Januar\n";
const std::string kFebruary = "1995-02-20;AUSZAHLUNG;2,5;Februar\r\n";
const std::string kDamaged = "1995-13-01;KORREKTUR;1;kein Monat\n";
const std::string kMarch = "1995-03-01;KORREKTUR;-1;März\n";
const std::string kHandWritten = "# Konto\n" + kJanuary + "\n" + kFebruary + kDamaged + kMarch;

Scenario& OpenBookings(Scenario& s) {
  return OpenAccount(s).Press(Key::kF2);
}

// The form's four cells, each typed over (nothing typed keeps what it offers) and ended
// with Enter.
struct Typed {
  std::string date;
  std::string kind;
  std::string hours;
  std::string text;
};
Scenario& TypeBooking(Scenario& s, const Typed& typed) {
  s.Press(Key::kF2);
  for (const std::string& cell : {typed.date, typed.kind, typed.hours, typed.text})
    s.Type(cell).Press(Key::kEnter);
  return s;
}

// A line of the list, columns 4-78.
std::string ListRow(std::string_view text) {
  return Padded(text, 75);
}

TEST(AccountBookings, TheListInFileOrderWithTheDamagedLine) {
  Scenario s{kToday};
  s.WriteFile("horalis.kto", kHandWritten);
  OpenBookings(s);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.Text(4, 6, 28), "BUCHUNGEN (horalis.kto)");
  EXPECT_EQ(s.Text(5, 4, 78), ListRow("DATUM       ART          STUNDEN  TEXT"));
  EXPECT_EQ(s.Text(6, 4, 78), ListRow("10.01.1995  KORREKTUR      1.000  Januar"));
  // A payout shows what it takes off.
  EXPECT_EQ(s.Text(7, 4, 78), ListRow("20.02.1995  AUSZAHLUNG    -2.500  Februar"));
  EXPECT_EQ(s.Text(8, 4, 78), ListRow("Zeile 5 nicht lesbar: 1995-13-01;KORREKTUR;1;kein Monat"));
  EXPECT_EQ(s.Text(9, 4, 78), ListRow("01.03.1995  KORREKTUR     -1.000  März"));
  EXPECT_EQ(s.Text(10, 4, 78), ListRow(""));
  EXPECT_EQ(s.Attribute(4, 6), kAttrHighlight);  // the bar on the first line
  EXPECT_EQ(s.Attribute(78, 6), kAttrHighlight);
  EXPECT_EQ(s.Attribute(4, 7), kAttrNormal);
  EXPECT_EQ(s.Attribute(4, 8), kAttrNotice);
  EXPECT_EQ(s.Text(24, 1, 30), "F2NEU F3HILFE F7LÖSCHEN ESCZUR");
}

TEST(AccountBookings, WithoutAFile) {
  Scenario s{kToday};
  OpenBookings(s).Press(Key::kF7).Press(Key::kDown);  // nothing to delete, nowhere to go
  s.Run();
  EXPECT_EQ(s.Text(6, 4, 19), "Keine Buchungen.") << s.Dump();
  EXPECT_FALSE(s.FileExists("horalis.kto"));
}

TEST(AccountBookings, AddingABookingWritesItsLine) {
  struct Case {
    const char* what;
    Typed typed;
    std::string line;   // in the file
    std::string shown;  // in the list, under the bar
  } cases[] = {
      {"an opening balance from elsewhere, negative, with a comma",
       {"01.02.1995", "1", "-3,5", "altes System"},
       "1995-02-01;UEBERTRAG;-3.5;ALTES SYSTEM",
       "01.02.1995  UEBERTRAG     -3.500  ALTES SYSTEM"},
      {"what the form offers: today, a correction; no text",
       {"", "", "1.25", ""},
       "1995-03-05;KORREKTUR;1.25;",
       "05.03.1995  KORREKTUR      1.250"},
      {"a payout, its sign typed",
       {"28.02.1995", "3", "+8", "ausgezahlt"},
       "1995-02-28;AUSZAHLUNG;8;AUSGEZAHLT",
       "28.02.1995  AUSZAHLUNG    -8.000  AUSGEZAHLT"},
      {"the date typed without its dots, which the cursor passes over",
       {"01021995", "2", "1", ""},
       "1995-02-01;KORREKTUR;1;",
       "01.02.1995  KORREKTUR      1.000"},
      // A cap is a limit, not 40 hours booked; its figure stands where the others do.
      {"a cap",
       {"31.12.1994", "4", "40", ""},
       "1994-12-31;KAPPUNG;40;",
       "31.12.1994  KAPPUNG     ≤ 40.000"},
      {"a cap of the limit fills the column",
       {"", "4", "9999.99", "Grenze"},
       "1995-03-05;KAPPUNG;9999.99;GRENZE",
       "05.03.1995  KAPPUNG   ≤ 9999.990  GRENZE"},
      {"a cap of nothing",
       {"", "4", "0", ""},
       "1995-03-05;KAPPUNG;0;",
       "05.03.1995  KAPPUNG      ≤ 0.000"},
      {"the text in UTF-8, in capitals with its umlauts (ß has none)",
       {"", "", "0,5", "Übertrag äöüß"},
       "1995-03-05;KORREKTUR;0.5;ÜBERTRAG ÄÖÜß",
       "05.03.1995  KORREKTUR      0.500  ÜBERTRAG ÄÖÜß"},
      {"the limit, a correction",
       {"", "", "9999,99", ""},
       "1995-03-05;KORREKTUR;9999.99;",
       "05.03.1995  KORREKTUR   9999.990"},
      {"minus the limit",
       {"", "1", "-9999.990", ""},
       "1995-03-05;UEBERTRAG;-9999.99;",
       "05.03.1995  UEBERTRAG  -9999.990"},
      {"a payout of the limit: the most the list shows, with a blank before it",
       {"", "3", "9999.99", ""},
       "1995-03-05;AUSZAHLUNG;9999.99;",
       "05.03.1995  AUSZAHLUNG -9999.990"},
      {"a text of all 50 cells",
       {"", "", "1", std::string(50, 'x')},
       "1995-03-05;KORREKTUR;1;" + std::string(50, 'X'),
       "05.03.1995  KORREKTUR      1.000  " + std::string(41, 'X')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    TypeBooking(OpenBookings(s), c.typed);
    s.Run();
    SCOPED_TRACE(s.Dump());
    ASSERT_TRUE(s.FileExists("horalis.kto"));
    EXPECT_EQ(s.FileBytes("horalis.kto"), c.line + "\n");
    EXPECT_EQ(s.Text(6, 4, 78), ListRow(c.shown));
    EXPECT_EQ(s.Attribute(4, 6), kAttrHighlight);
    EXPECT_EQ(s.Text(18, 4, 15), "            ");  // the form is gone
    EXPECT_EQ(PageMessage(s), "");
    EXPECT_FALSE(s.CursorShown());
  }
}

TEST(AccountBookings, ANewBookingGoesInByDateAndTheHandWrittenLinesStay) {
  Scenario s{kToday};
  s.WriteFile("horalis.kto", kHandWritten);
  TypeBooking(OpenBookings(s), {"15.02.1995", "2", "3", "neu"});
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.FileBytes("horalis.kto"), "# Konto\n" + kJanuary + "1995-02-15;KORREKTUR;3;NEU\n" +
                                            "\n" + kFebruary + kDamaged + kMarch);
  // The bar stands on the new booking.
  EXPECT_EQ(s.Text(7, 4, 78), ListRow("15.02.1995  KORREKTUR      3.000  NEU"));
  EXPECT_EQ(s.Attribute(4, 7), kAttrHighlight);
  EXPECT_EQ(s.Attribute(4, 6), kAttrNormal);
}

TEST(AccountBookings, TheYearPageCountsTheNewBooking) {
  Scenario s{kToday};
  TypeBooking(OpenBookings(s), {"", "", "1,5", ""}).Press(Key::kEsc);
  s.Run();
  EXPECT_EQ(s.Text(8, 6, 75),
            "März           0.000     0.000     0.000     1.500     0.000     1.500")
      << s.Dump();
}

const std::string kLimitHint = "Die Stunden liegen zwischen -9999,99 und 9999,99 !";

TEST(AccountBookings, AnEntryThatDoesNotReadIsShownAndTheFormStays) {
  struct Case {
    const char* what;
    Typed typed;
    std::string message;
    int cursorColumn;  // where the entry goes on
    int cursorRow;
  } cases[] = {
      {"no such day", {"31.02.1995", "", "1", ""}, "Das Datum ist falsch (TT.MM.JJJJ) !", 11, 19},
      {"not a date", {"05-03-1995", "", "1", ""}, "Das Datum ist falsch (TT.MM.JJJJ) !", 11, 19},
      {"a kind that is none", {"", "5", "1", ""}, "Die Art ist 1, 2, 3 oder 4 !", 32, 19},
      {"no hours", {"", "", "", ""}, "Die Stunden sind falsch (z.B. 12,5 oder -3.25) !", 13, 20},
      {"hours in words",
       {"", "", "zwei", ""},
       "Die Stunden sind falsch (z.B. 12,5 oder -3.25) !",
       13,
       20},
      {"more hours than a booking may hold", {"", "", "10000", ""}, kLimitHint, 13, 20},
      {"the figure that ran into the next column", {"", "", "999999.99", ""}, kLimitHint, 13, 20},
      {"just above the limit", {"", "", "9999,991", ""}, kLimitHint, 13, 20},
      {"just below minus the limit", {"", "", "-9999.991", ""}, kLimitHint, 13, 20},
      {"a payout beyond the limit", {"", "3", "10000", ""}, kLimitHint, 13, 20},
      {"more places than the file holds",
       {"", "", "1,2345", ""},
       "Die Stunden haben höchstens drei Nachkommastellen !",
       13,
       20},
      {"a negative payout",
       {"", "3", "-2", ""},
       "Auszahlung und Kappung sind nicht negativ !",
       13,
       20},
      {"a negative cap",
       {"", "4", "-2", ""},
       "Auszahlung und Kappung sind nicht negativ !",
       13,
       20},
      {"a ; in the text",
       {"", "", "1", "a;b"},
       "Der Text enthält ein ; oder ein Steuerzeichen !",
       29,
       20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    TypeBooking(OpenBookings(s), c.typed);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(PageMessage(s), c.message);
    EXPECT_EQ(s.Attribute(6, 21), kAttrAlert);
    EXPECT_EQ(s.Text(18, 4, 15), "NEUE BUCHUNG");
    EXPECT_EQ(s.CursorColumn(), c.cursorColumn);
    EXPECT_EQ(s.CursorRow(), c.cursorRow);
    EXPECT_TRUE(s.CursorShown());
    EXPECT_EQ(s.Attribute(c.cursorColumn, c.cursorRow), kAttrHighlight);
    EXPECT_FALSE(s.FileExists("horalis.kto"));
  }
}

TEST(AccountBookings, AfterAnErrorTheOtherCellsKeepWhatWasTyped) {
  Scenario s{kToday};
  TypeBooking(OpenBookings(s), {"31.02.1995", "3", "2", "rest"});
  std::string form;
  s.Then([&] { form = s.Text(19, 4, 35) + "|" + s.Text(20, 4, 32); });
  s.Type("28").Press(Key::kEnter).Press(Key::kEnter).Press(Key::kEnter).Press(Key::kEnter);
  s.Run();
  EXPECT_EQ(form, "Datum: 31.02.1995      Art: 3 1=|Stunden: 2         Text: REST");
  EXPECT_EQ(s.FileBytes("horalis.kto"), "1995-02-28;AUSZAHLUNG;2;REST\n") << s.Dump();
}

TEST(AccountBookings, EscLeavesTheFormWithoutWriting) {
  struct Case {
    const char* what;
    std::vector<KeyStep> keys;  // after F2
  } cases[] = {
      {"in the date", {std::string("01.02.1995"), Key::kEsc}},
      {"in the text, all else typed",
       {Key::kEnter, std::string("1\r"), std::string("5\r"), std::string("abc"), Key::kEsc}},
      {"after an error", {Key::kEnter, std::string("7\r\r\r"), Key::kEsc}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.WriteFile("horalis.kto", kHandWritten);
    OpenBookings(s).Press(Key::kF2).Play(c.keys);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(s.FileBytes("horalis.kto"), kHandWritten);
    EXPECT_EQ(s.Text(18, 4, 15), "            ");
    EXPECT_EQ(s.Text(6, 4, 43), "10.01.1995  KORREKTUR      1.000  Januar");
    EXPECT_EQ(s.Text(22, 6, 60), "Auswahl mit <↑><↓>, neue Buchung mit F2, löschen mit F7");
    EXPECT_FALSE(s.CursorShown());
  }
}

TEST(AccountBookings, DeletingAfterJAndNotAfterN) {
  struct Case {
    const char* what;
    std::vector<KeyStep> keys;
    std::string file;
    std::string firstRow;  // of the list afterwards
  } cases[] = {
      {"the first booking",
       {Key::kF7, std::string("j")},
       "# Konto\n\n" + kFebruary + kDamaged + kMarch,
       "20.02.1995  AUSZAHLUNG    -2.500  Februar"},
      {"the line written with CR LF",
       {Key::kDown, Key::kF7, std::string("J")},
       "# Konto\n" + kJanuary + "\n" + kDamaged + kMarch,
       "10.01.1995  KORREKTUR      1.000  Januar"},
      {"the last booking, after the damaged line",
       {Key::kEnd, Key::kF7, std::string("j")},
       "# Konto\n" + kJanuary + "\n" + kFebruary + kDamaged,
       "10.01.1995  KORREKTUR      1.000  Januar"},
      {"N deletes nothing",
       {Key::kDown, Key::kF7, std::string("n")},
       kHandWritten,
       "10.01.1995  KORREKTUR      1.000  Januar"},
      {"the question waits for J or N",
       {Key::kDown, Key::kF7, Key::kEsc, std::string("x"), std::string("n")},
       kHandWritten,
       "10.01.1995  KORREKTUR      1.000  Januar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.WriteFile("horalis.kto", kHandWritten);
    OpenBookings(s).Play(c.keys);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(s.FileBytes("horalis.kto"), c.file);
    EXPECT_EQ(s.Text(6, 4, 3 + static_cast<int>(c.firstRow.size())), c.firstRow);
    EXPECT_EQ(s.Text(18, 55, 79), std::string(25, ' '));  // the question is gone
    EXPECT_EQ(PageMessage(s), "");
  }
}

TEST(AccountBookings, TheQuestionBeforeDeleting) {
  Scenario s{kToday};
  s.WriteFile("horalis.kto", kHandWritten);
  OpenBookings(s).Press(Key::kF7);
  s.Run();
  EXPECT_EQ(s.Text(18, 55, 68), "Löschen ?  J/N") << s.Dump();
  EXPECT_EQ(s.Attribute(55, 18), kAttrAlert);
}

TEST(AccountBookings, ADamagedLineIsNotDeleted) {
  Scenario s{kToday};
  s.WriteFile("horalis.kto", kHandWritten);
  bool asked = true;
  OpenBookings(s).Press(Key::kDown).Press(Key::kDown).Press(Key::kF7);
  s.Then([&] { asked = s.Text(18, 55, 63) == "Löschen ?"; });
  s.Type("j");
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_FALSE(asked);
  EXPECT_EQ(s.FileBytes("horalis.kto"), kHandWritten);
  EXPECT_EQ(PageMessage(s), "");  // the message stood until the next key
}

TEST(AccountBookings, ADamagedLineNamesWhyItStays) {
  Scenario s{kToday};
  s.WriteFile("horalis.kto", kHandWritten);
  OpenBookings(s).Press(Key::kDown).Press(Key::kDown).Press(Key::kF7);
  s.Run();
  EXPECT_EQ(PageMessage(s), "Eine nicht lesbare Zeile wird nicht gelöscht: bitte von Hand ändern.")
      << s.Dump();
  EXPECT_EQ(s.Attribute(4, 8), kAttrHighlight);
}

// Fifteen bookings, 1 to 15 January: the list shows eleven at a time.
std::string FifteenBookings() {
  std::string file;
  for (int day = 1; day <= 15; ++day) {
    const std::string dd = (day < 10 ? "0" : "") + std::to_string(day);
    file += "1995-01-" + dd + ";KORREKTUR;1;B" + dd + "\n";
  }
  return file;
}

TEST(AccountBookings, TheBarMovesThroughALongList) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    int barRow;
    std::string underBar;  // the day of the booking under the bar
    std::string firstRow;  // the day on the list's first row
  } cases[] = {
      {"the first line to begin with", {}, 6, "01.01.1995", "01.01.1995"},
      {"Down", {Key::kDown, Key::kDown}, 8, "03.01.1995", "01.01.1995"},
      {"Up at the top stays", {Key::kUp}, 6, "01.01.1995", "01.01.1995"},
      {"End: the last line at the bottom", {Key::kEnd}, 16, "15.01.1995", "05.01.1995"},
      {"PgDn: eleven lines on", {Key::kPgDn}, 16, "12.01.1995", "02.01.1995"},
      {"PgDn twice stops at the last", {Key::kPgDn, Key::kPgDn}, 16, "15.01.1995", "05.01.1995"},
      {"Down past the bottom scrolls", std::vector<Key>(11, Key::kDown), 16, "12.01.1995",
       "02.01.1995"},
      {"Home", {Key::kEnd, Key::kHome}, 6, "01.01.1995", "01.01.1995"},
      {"PgUp from the end", {Key::kEnd, Key::kPgUp}, 6, "04.01.1995", "04.01.1995"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.WriteFile("horalis.kto", FifteenBookings());
    OpenBookings(s);
    for (const Key key : c.keys)
      s.Press(key);
    s.Run();
    SCOPED_TRACE(s.Dump());
    for (int row = 6; row <= 16; ++row)
      EXPECT_EQ(s.Attribute(4, row), row == c.barRow ? kAttrHighlight : kAttrNormal) << row;
    EXPECT_EQ(s.Text(c.barRow, 4, 13), c.underBar);
    EXPECT_EQ(s.Text(6, 4, 13), c.firstRow);
  }
}

TEST(AccountBookings, TheLineDeletedIsTheOneUnderTheBarOfAScrolledList) {
  Scenario s{kToday};
  s.WriteFile("horalis.kto", FifteenBookings());
  OpenBookings(s).Press(Key::kPgDn).Press(Key::kDown).Press(Key::kF7).Type("j");
  s.Run();
  SCOPED_TRACE(s.Dump());
  std::string expected = FifteenBookings();
  expected.erase(expected.find("1995-01-13"), std::string("1995-01-13;KORREKTUR;1;B13\n").size());
  EXPECT_EQ(s.FileBytes("horalis.kto"), expected);
}

TEST(AccountBookings, AFileChangedByHandMeanwhileIsLeftAsItIs) {
  Scenario s{kToday};
  s.WriteFile("horalis.kto", kHandWritten);
  const std::string changed = "# von Hand\n" + kHandWritten;
  OpenBookings(s).Press(Key::kDown).Then([&] { s.WriteFile("horalis.kto", changed); });
  s.Press(Key::kF7).Type("j");
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.FileBytes("horalis.kto"), changed);
  EXPECT_EQ(PageMessage(s), "horalis.kto wurde inzwischen geändert: nichts gelöscht !");
  // The list is read anew: the hand edit moved every line down by one.
  EXPECT_EQ(s.Text(8, 4, 25), "Zeile 6 nicht lesbar: ");
}

}  // namespace
}  // namespace horalis::testing
