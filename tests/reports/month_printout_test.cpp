/*
 * Compares the month printout byte for byte with what the scripted printer received, and checks
 * how the program behaves when the printer is not ready or fails. The expected text is put
 * together from kHead, Empty and Foot, with the lines of the days between them. StartPrintout
 * scripts the way to item 6 and returns the scenario, so that a test can add its own keys before
 * Run. Besides the bytes, the tests look at where a printout was ended, since a print command
 * depends on that end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/month_file_fixture.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

const CalendarDate kDate{1995, 3, 5};
// The printer gets CP437 bytes, where 0xC4 is the horizontal line. kHead below is built from this
// constant, so it has to be defined first.
const std::string kRule = std::string(78, '\xC4') + "\r\n";
// The literal is split behind \x9A because a hex escape takes every hex digit that follows; the B
// and E of "BERS" would become part of it.
const std::string kHead = "\r\n" + std::string(25, ' ') + "STUNDENUEBERSICHT 03.1995\r\n" +
                          std::string(25, ' ') + std::string(25, '=') + "\r\n" +
                          "TAG  KOMMT  GEHT  \x9A"
                          "BERS.  BEMERKUNG\r\n" +
                          kRule;

// A slot without a stored day is printed as a bare line end, so the days keep their place on the
// paper.
std::string Empty(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i)
    text += "\r\n";
  return text;
}

// Sick days, Saturdays and Sundays are fixed at 0, so this foot fits months without such days. The
// form feed pushes the page out.
std::string Foot(const std::string& hours, const std::string& overtime, int working,
                 const std::string& vacation) {
  return "\r\n" + kRule + "\r\n" + "        Gesamtstundenzahl : " + hours + " Std.\r\n" +
         "        Ueberstunden      : " + overtime + " Std.\r\n" +
         "        Arbeitstage       : " + std::to_string(working) + "\r\n" +
         "        Urlaubstage       : " + vacation + "\r\n" + "        Krankheitstage    : 0\r\n" +
         "        Samstage          : 0\r\n" + "        Sonntage          : 0\r\n" + Empty(5) +
         "\f\r\n";
}

// Item 6 of the menu for March 1995, then whatever the test adds. The printout polls the
// keyboard between slots; a test lets it run with an idle step that printing never ends
// (printing takes no time on the virtual clock).
Scenario& StartPrintout(Scenario& s) {
  // This only queues keys, so a test may still write the month file after the call, as long as it
  // does so before Run.
  s.StartInMask();
  return s.Press(Key::kF5)
      .Press(Key::kDown)
      .Press(Key::kDown)
      .Press(Key::kDown)
      .Press(Key::kDown)
      .Press(Key::kDown)
      .Press(Key::kEnter)
      .Press(Key::kEnter);
}

// Remarks start behind 26 blanks and are padded to 52 cells, which makes 78, the width of the
// rule; "KURZ" is therefore followed by 48 blanks.
TEST(MonthPrintout, TheByteStream) {
  Scenario s{kDate};
  StoredDay second = Worked(2);
  second.remarks = {"", std::string(52, 'X'), "KURZ"};
  StoredDay foreign = Worked(7);
  foreign.password = "other";
  foreign.remarks = {"GEHEIM"};
  StoredDay direct = Worked(9, "00:00", "00:00", "8");
  direct.overtime = "012:5";
  StartPrintout(s);
  WriteMonthFile("1995.03",
                 {second, Worked(5, "07:00", "14:00"), foreign, direct, Note(10, {"NOTIZ"})});
  std::string screen;
  std::vector<std::size_t> endedBeforeTheKey;
  s.Idle(1).Then([&] {
    screen = s.Text(24, 2, 24) + "|" + s.Text(10, 20, 37);
    endedBeforeTheKey = s.Platform().PrintoutEnds();
  });
  s.Press(Key::kEnter);
  s.Run();
  // The two \a come from the readiness checks. Day 5 has 7.0 - 1.0 = 6.0 hours, 1.200 below the
  // target. The hours are 8.0 + 6.0 + 12.5 = 26.500 and the overtime 0.8 - 1.2 + 12.5 = 12.100.
  // Day 7, under another password, adds nothing, which leaves 3 working days.
  const std::string expected =
      "\a\a" + kHead + Empty(1) + "02   07:00  16:00 0.800    \r\n" + std::string(26, ' ') +
      std::string(52, 'X') + "\r\n" + std::string(26, ' ') + "KURZ" + std::string(48, ' ') +
      "\r\n" + Empty(2) + "05   07:00  14:00 -1.200    \r\n" + Empty(1) +
      "07                0.000    DAS PASSWORT FUER DIESEN TAG STIMMT NICHT !\r\n" + Empty(1) +
      "09                12.500    UEBERSTUNDEN - DIREKTEINGABE\r\n" + Empty(21) +
      Foot("26.500", "12.100", 3, "0.0");
  EXPECT_EQ(s.Platform().PrinterBytes(), expected);
  EXPECT_EQ(screen, "Weiter mit Tastendruck |" + std::string(18, ' '));
  // The job's title for a print system, at both readiness checks.
  EXPECT_EQ(s.Platform().PrinterCheckTitles(),
            (std::vector<std::string>{"Stundenübersicht 03.1995", "Stundenübersicht 03.1995"}));
  // A print command gets its job before the program waits for the key.
  EXPECT_EQ(endedBeforeTheKey, std::vector<std::size_t>{expected.size()});
  EXPECT_EQ(s.Platform().PrintoutEnds().size(), 1u);
}

// The waiting Esc is seen before slot 1, so day 1 is not printed although it is stored. The
// printout is still ended, right behind the head.
TEST(MonthPrintout, EscStopsThePrintoutBetweenSlots) {
  Scenario s{kDate};
  StartPrintout(s).Press(Key::kEsc).Idle(1);
  WriteMonthFile("1995.03", {Worked(1)});
  s.Run();
  EXPECT_EQ(s.Platform().PrinterBytes(), "\a\a" + kHead);
  EXPECT_EQ(s.Platform().PrintoutEnds(), std::vector<std::size_t>{2 + kHead.size()});
}

// The readiness checks come before the look for the file, so two bytes have already gone out and
// that printout is ended too.
TEST(MonthPrintout, AMissingMonthPrintsNothing) {
  Scenario s{kDate};
  std::string shown;
  s.Platform().SetDelayObserver([&](int ms) {
    if (ms == 3000) shown = s.Text(10, 10, 42) + "|" + s.Text(24, 2, 20);
  });
  StartPrintout(s).Idle(1);
  s.Run();
  EXPECT_EQ(s.Platform().PrinterBytes(), "\a\a");
  EXPECT_EQ(s.Platform().PrintoutEnds(), std::vector<std::size_t>{2});
  EXPECT_EQ(shown, "Diese Datei ist nicht vorhanden !|" + std::string(19, ' '));
}

// An \a reaches the output only from a probe that succeeds. The 100 failures of the first case
// outlast the test, so Esc is the way out of the dialog.
TEST(MonthPrintout, PrinterNotReady) {
  struct Case {
    const char* what;
    int failures;
    Key answer;
    std::string printedBeforeHead;  // what precedes the head, or "-" for nothing printed
  } cases[] = {
      {"Esc gives up", 100, Key::kEsc, "-"},
      {"ready at the second probe", 1, Key::kEnter, "\a"},
      {"a function key retries once", 2, Key::kF2, "\a\a"},
  };
  for (const Case& c : cases) {
    Scenario s{kDate};
    s.Platform().SetPrinterReadyAfterFailures(c.failures);
    std::string dialog;
    StartPrintout(s);
    WriteMonthFile("1995.03", {});
    s.Then(
        [&] { dialog = s.Text(12, 20, 46) + "|" + s.Text(14, 20, 35) + "|" + s.Text(15, 20, 49); });
    s.Press(c.answer).Idle(1);
    s.Run();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(dialog,
              "     Drucker nicht bereit !| <ESC>      Ende|<Enter>     Drucker in Ordnung");
    const std::string& bytes = s.Platform().PrinterBytes();
    if (c.printedBeforeHead == "-") {
      EXPECT_EQ(bytes, "");
      EXPECT_TRUE(s.Platform().PrintoutEnds().empty());  // no printout began
    } else {
      // The month is empty, so just the beginning is compared. If too little was printed, substr
      // returns a shorter text and the check fails.
      EXPECT_EQ(bytes.substr(0, c.printedBeforeHead.size() + kHead.size()),
                c.printedBeforeHead + kHead);
    }
  }
}

// A capacity of 2 lets the readiness checks through and fails at the head. With 300, the checks
// and head take 225 bytes and days 1 and 2 another 58, so the printer fails in the empty lines
// behind them. npos sets no limit, and the error comes from ending the printout.
TEST(MonthPrintout, APrinterThatFailsStopsThePrintoutAndTheProgramGoesOn) {
  struct Case {
    const char* what;
    std::size_t capacity;
    int endError;
  } cases[] = {
      {"the first byte after the dialog", 2, 0},
      {"paper out midway", 300, 0},
      {"the print command fails at the end", std::string::npos, EIO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kDate};
    s.Platform().SetPrinterCapacity(c.capacity);
    s.Platform().SetPrintoutEndError(c.endError);
    s.StartInMask();
    WriteMonthFile("1995.03", {Worked(1), Worked(2)});
    // Typed into the mask and not saved.
    for (int field = 0; field < 5; ++field)
      s.Press(Key::kDown);
    s.Type("NICHT GESICHERT");
    std::vector<std::string> before;
    s.Then([&] { before = MaskRows(s); });
    s.Press(Key::kF5);
    for (int item = 1; item < 6; ++item)
      s.Press(Key::kDown);
    s.Press(Key::kEnter).Press(Key::kEnter).Idle(1);
    std::string shown;
    // Rows 12 and 15 must be blank: a failure during printing is reported by its own message and
    // not by the dialog for a printer that is not ready.
    s.Then([&] {
      shown = s.Text(10, 20, 48) + "|" + s.Text(24, 2, 24) + "|" + s.Text(12, 20, 46) + "|" +
              s.Text(15, 20, 49);
      // In 0x9C the top bit is the blinking, on a blue background. Columns 20 and 48 are the first
      // and last cell of the message.
      EXPECT_EQ(s.Attribute(20, 10), 0x9C) << "the failure blinks";
      EXPECT_EQ(s.Attribute(48, 10), 0x9C);
    });
    s.Press(Key::kEnter);
    std::vector<std::string> after;
    s.Then([&] { after = MaskRows(s); });
    // The month file held no such remark before, so finding it there after F2 proves that the
    // unsaved text survived the failed printout.
    s.Press(Key::kF2);
    EXPECT_EQ(IoErrorOfRun(s), std::nullopt);
    EXPECT_TRUE(s.Platform().ScriptUsedUp());
    EXPECT_EQ(shown, "Druckausgabe fehlgeschlagen !|Weiter mit Tastendruck |" +
                         std::string(27, ' ') + "|" + std::string(30, ' '));
    // The printout was ended, so that a print command does not linger.
    EXPECT_EQ(s.Platform().PrintoutEnds().size(), 1u);
    EXPECT_EQ(after, before);
    EXPECT_NE(s.FileBytes("1995.03").find("NICHT GESICHERT"), std::string::npos);
  }
}

}  // namespace
}  // namespace horalis::testing
