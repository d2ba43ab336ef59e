// The account's month of days (Enter on a month of the year page): a line per day, its
// bookings, the week lines; PgUp and PgDn, Esc back to the year, F2 to the main mask, F5
// to the printer. The whole page of January is compared in tests/golden.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "account_session.h"
#include "common/cp437.h"
#include "screen/attributes.h"
#include "support/month_file_fixture.h"

namespace horalis::testing {
namespace {

constexpr int kArrivalField = 4;

// From the year page's bar on March (the mask's month), January.
Scenario& OpenJanuary(Scenario& s) {
  return OpenAccount(s).Press(Key::kUp).Press(Key::kUp).Press(Key::kEnter);
}

// A line of the page as users read it: the date, the status, the times, and Ist, Soll,
// difference and balance right-aligned in 7, 7, 8 and 9 cells ("" for none).
std::string Line(const std::string& day, const std::string& status, const std::string& times,
                 const std::vector<std::string>& figures) {
  std::string line = Padded(day, 10) + Padded(status, 24) + Padded(times, 11);
  const int widths[] = {7, 7, 8, 9};
  for (std::size_t n = 0; n < figures.size(); ++n)
    line += std::string(static_cast<std::size_t>(widths[n]) - figures[n].size(), ' ') + figures[n];
  return Padded(line, 76);
}

// A booking below its day: its kind and text, and what it did to the balance under the
// difference.
std::string BookingRow(const std::string& kindAndText, const std::string& applied) {
  return Padded(
      Padded("          " + kindAndText, 59) + std::string(8 - applied.size(), ' ') + applied, 76);
}

// The text rows of a screen dump, without its attribute rows.
std::string TextRows(const std::string& dump) {
  std::istringstream lines(dump);
  std::string rows;
  std::string line;
  for (int n = 0; n < 25 && std::getline(lines, line); ++n)
    rows += line + "\n";
  return rows;
}

std::string ListRow(const Scenario& s, int row) {
  return s.Text(row, 3, 78);
}

TEST(AccountMonthPage, TheDaysOfAMonthLineByLine) {
  struct Case {
    const char* what;
    std::vector<Key> keys;  // on January's page
    std::string title;
    std::string opening;
    std::vector<std::pair<int, std::string>> rows;
  } cases[] = {
      {"End: January's last day owes its target, its week is summed up",
       {Key::kEnd},
       "ARBEITSZEITKONTO Januar 1995",
       "Übertrag aus Dezember :     10.000",
       {{19, Line("Di 31.01.", "ohne Eintrag", "", {"0.000", "7.200", "-7.200", "-111.100"})},
        {20, Line("", "KW 05", "", {"0.000", "14.400", "-14.400"})}}},
      {"the week of the holiday, the other password and the Saturday",
       {},
       "ARBEITSZEITKONTO Januar 1995",
       "Übertrag aus Dezember :     10.000",
       {{12, Line("Do 05.01.", "anderes Passwort", "", {})},
        {13, Line("Fr 06.01.", "Heilige Drei Könige", "", {})},
        {14, Line("Sa 07.01.", "Samstag", "08:00 12:00", {"3.000", "0.000", "3.000", "0.800"})},
        {15, Line("So 08.01.", "", "", {})},
        {16, Line("", "KW 01", "", {"18.200", "21.600", "-3.400"})}}},
      {"PgDn twice: March, the days after today without figures",
       {Key::kPgDn, Key::kPgDn},
       "ARBEITSZEITKONTO März 1995",
       "Übertrag aus Februar :   -255.100",
       {{8, Line("Fr 03.03.", "ohne Eintrag", "", {"0.000", "7.200", "-7.200", "-276.700"})},
        {9, Line("Sa 04.03.", "", "", {})},
        {10, Line("So 05.03.", "", "", {})},
        {11, Line("", "KW 09", "", {"0.000", "21.600", "-21.600"})},
        {12, Line("Mo 06.03.", "Urlaub", "", {})},
        {13, Line("Di 07.03.", "", "", {})},
        {19, Line("", "KW 10", "", {})}}},
      {"PgUp: December 1994 across the year's end, the balance carried in on its Saturday",
       {Key::kPgUp, Key::kEnd},
       "ARBEITSZEITKONTO Dezember 1994",
       "Übertrag aus November :      0.000",
       {{18, Line("Sa 31.12.", "", "", {"", "", "", "10.000"})},
        {19, BookingRow("UEBERTRAG  aus dem alten System", "10.000")},
        {20, Line("", "KW 52", "", {})}}},
      {"PgUp and PgDn: January again, from its first day",
       {Key::kPgUp, Key::kPgDn},
       "ARBEITSZEITKONTO Januar 1995",
       "Übertrag aus Dezember :     10.000",
       {{6, Line("So 01.01.", "Neujahr", "", {})}, {7, Line("", "KW 52", "", {})}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    WriteMonthWithGaps(s);
    OpenJanuary(s);
    for (const Key key : c.keys)
      s.Press(key);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(s.Text(4, 6, 5 + static_cast<int>(Utf8ToCp437(c.title).size())), c.title);
    EXPECT_EQ(s.Text(4, 44, 43 + static_cast<int>(Utf8ToCp437(c.opening).size())), c.opening);
    for (const auto& [row, text] : c.rows)
      EXPECT_EQ(ListRow(s, row), text) << row;
  }
}

TEST(AccountMonthPage, AMissingDayStandsOutUnderTheBar) {
  Scenario s{kToday};
  WriteMonthWithGaps(s);
  OpenJanuary(s);
  // The bar on the first day, the missing 3rd light red.
  std::vector<std::uint8_t> before;
  s.Then([&] {
    for (const int row : {6, 8, 10})
      before.push_back(s.Attribute(3, row));
  });
  s.Press(Key::kDown).Press(Key::kDown).Press(Key::kDown).Press(Key::kDown);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(before, (std::vector<std::uint8_t>{kAttrHighlight, kAttrNormal, kAttrNotice}));
  // The bar on it; the other missing days light red, the cells beside the list as the frame's.
  for (const int column : {3, 78}) {
    EXPECT_EQ(s.Attribute(column, 5), kAttrHighlight) << column;  // the heading
    EXPECT_EQ(s.Attribute(column, 10), kAttrHighlight) << column;
    EXPECT_EQ(s.Attribute(column, 6), kAttrNormal) << column;
    EXPECT_EQ(s.Attribute(column, 8), kAttrNormal) << column;
    EXPECT_EQ(s.Attribute(column, 19), kAttrNotice) << column;  // the 10th
    EXPECT_EQ(s.Attribute(column, 16), kAttrNormal) << column;  // a week line
  }
  EXPECT_EQ(s.Attribute(2, 10), kAttrNormal);
  EXPECT_EQ(s.Attribute(79, 10), kAttrNormal);
}

TEST(AccountMonthPage, EscGivesTheYearBackWithTheBarOnTheMonthLastShown) {
  Scenario s{kToday};
  WriteMonthWithGaps(s);
  OpenJanuary(s).Press(Key::kPgUp).Press(Key::kEsc);
  std::string title;
  std::vector<std::uint8_t> rows;
  s.Then([&] {
    title = s.Text(4, 6, 26);
    for (const int row : {17, 8})
      for (const int column : {6, 75})
        rows.push_back(s.Attribute(column, row));
  });
  s.Press(Key::kEsc);
  s.Run();
  EXPECT_EQ(title, "ARBEITSZEITKONTO 1994");
  // December's row under the bar, March's, where it began, not.
  EXPECT_EQ(rows,
            (std::vector<std::uint8_t>{kAttrHighlight, kAttrHighlight, kAttrNormal, kAttrNormal}));
  EXPECT_TRUE(s.InMask());
}

// F2 gives the mask back with the day under the bar typed and looked up, the cursor on the
// arrival time: the very screen that typing the date into the mask gives, and then the
// mask takes keys as after that typing.
TEST(AccountMonthPage, F2TypesTheDayIntoTheMaskAndLooksItUp) {
  // From the year page's bar on March to January's first line, and on to its lines.
  const auto january = [](int downs, std::vector<Key> more = {}) {
    std::vector<Key> keys = {Key::kUp, Key::kUp, Key::kEnter};
    keys.insert(keys.end(), static_cast<std::size_t>(downs), Key::kDown);
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
  };
  struct Case {
    const char* what;
    std::string arrivalFirst;  // typed into the mask's KOMMTZEIT before F8, or nothing
    std::vector<Key> keys;     // on the year page, before F2 on the month page
    const char* day;
    const char* month;
    const char* year;
    const char* arrival;  // what the mask then shows
    const char* leave;
  } cases[] = {
      {"a stored day: its times", "", january(2), "02", "01", "1995", "07:00", "16:00"},
      {"a missing day: nothing stored, the mask's times stay", "", january(4), "03", "01", "1995",
       "07:00", "15:12"},
      {"a week line: the day above it", "", january(10), "08", "01", "1995", "07:00", "15:12"},
      {"a booking line: its day", "", january(12), "09", "01", "1995", "07:00", "17:00"},
      {"a day of the year before", "", january(0, {Key::kPgUp, Key::kEnd}), "31", "12", "1994",
       "07:00", "15:12"},
      // The bar starts on today in today's month; the look-up would throw away the time
      // typed for this very date, and is left out as when the date is typed.
      {"the mask's own date, with a time typed",
       "0815",
       {Key::kEnter},
       "05",
       "03",
       "1995",
       "08:15",
       "15:12"},
      {"another date than the one with a time typed", "0815", january(2), "02", "01", "1995",
       "07:00", "16:00"},
  };
  // What a session shows and stores: the mask once the date is in, and after the leave time
  // typed over and the day saved.
  struct Outcome {
    std::string mask;
    int field = 0;  // the mask's active field then
    std::string end;
    std::string month;
  };
  // One session at a time: each works in a directory of its own.
  const auto run = [](const std::function<void(Scenario&)>& toTheDate, const std::string& file) {
    Scenario s{kToday};
    WriteMonthWithGaps(s);
    toTheDate(s);
    Outcome outcome;
    s.Then([&] {
      outcome.mask = s.Dump();
      outcome.field = s.ActiveField();
    });
    s.Press(Key::kDown).Type("1730").Press(Key::kF2);
    s.Run();
    outcome.end = s.Dump();
    outcome.month = s.FileBytes(file);
    return outcome;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = std::string(c.year) + "." + c.month;
    const Outcome fromAccount = run(
        [&](Scenario& s) {
          s.StartInMask();
          if (!c.arrivalFirst.empty()) s.Press(Key::kDown).Press(Key::kDown).Type(c.arrivalFirst);
          s.Press(Key::kF8);
          for (const Key key : c.keys)
            s.Press(key);
          s.Press(Key::kF2);
        },
        file);
    const Outcome typed = run(
        [&](Scenario& s) {
          s.StartInMask();
          // Up from the month field to the day; from the field after KOMMTZEIT, four.
          int ups = 1;
          if (!c.arrivalFirst.empty()) {
            s.Press(Key::kDown).Press(Key::kDown).Type(c.arrivalFirst);
            ups = 4;
          }
          for (int up = 0; up < ups; ++up)
            s.Press(Key::kUp);
          s.Type(c.day).Type(c.month).Type(c.year);
        },
        file);
    EXPECT_EQ(TextRows(fromAccount.mask), TextRows(typed.mask));
    EXPECT_EQ(fromAccount.mask, typed.mask);
    for (const std::string& field : {std::string(" 5|║    TAG         :  ") + c.day,
                                     std::string(" 6|║    MONAT       :  ") + c.month,
                                     std::string(" 7|║    JAHR        :  ") + c.year,
                                     std::string(" 9|║    KOMMTZEIT   :  ") + c.arrival,
                                     std::string("10|║    GEHTZEIT    :  ") + c.leave})
      EXPECT_NE(fromAccount.mask.find(field), std::string::npos) << field << "\n"
                                                                 << TextRows(fromAccount.mask);
    EXPECT_NE(fromAccount.mask.find("cursor 21,9 shown"), std::string::npos);
    EXPECT_EQ(fromAccount.field, kArrivalField);
    EXPECT_EQ(TextRows(fromAccount.end), TextRows(typed.end));
    EXPECT_EQ(fromAccount.end, typed.end);
    EXPECT_TRUE(fromAccount.month == typed.month) << file;
    EXPECT_NE(fromAccount.month.find("17:30"), std::string::npos) << file;
  }
}

// F5: the month's lines on the printer, under its title and the balance carried in.
TEST(AccountMonthPage, F5PrintsTheMonth) {
  Scenario s{kToday};
  WriteMonthWithGaps(s);
  OpenJanuary(s).Press(Key::kF5).Press(Key::kEnter);
  s.Run();
  SCOPED_TRACE(s.Dump());
  const auto printed = [](const std::string& utf8) {
    std::string line = "  " + Utf8ToCp437(utf8);
    line.erase(line.find_last_not_of(' ') + 1);
    return line + "\r\n";
  };
  const std::string rule = "  " + std::string(76, '-') + "\r\n";
  std::string head = "\a\a\r\n";
  head += std::string(25, ' ') + "ARBEITSZEITKONTO Januar 1995\r\n";
  head += std::string(25, ' ') + std::string(28, '=') + "\r\n\r\n";
  head += printed("Übertrag aus Dezember :     10.000") + "\r\n";
  head += printed("DATUM     STATUS                  KOMMT GEHT     IST   SOLL   DIFF.    SALDO");
  head += rule;
  head += printed(Line("So 01.01.", "Neujahr", "", {}));
  head += printed(Line("", "KW 52", "", {}));
  head += printed(
      Line("Mo 02.01.", "Normaler Tag", "07:00 16:00", {"8.000", "7.200", "0.800", "5.000"}));
  head += printed(BookingRow("KAPPUNG    Grenze", "-5.800"));
  const std::string tail = printed(Line("", "KW 05", "", {"0.000", "14.400", "-14.400"})) + rule +
                           "\r\n\r\n\r\n\r\n\r\n\r\f\r\n";
  const std::string bytes = s.Platform().PrinterBytes();
  ASSERT_GE(bytes.size(), head.size() + tail.size());
  EXPECT_EQ(bytes.substr(0, head.size()), head);
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
  // 31 days, 2 bookings, 6 week lines between the rules; no line wider than 80.
  std::istringstream lines(bytes);
  int listed = 0;
  bool inList = false;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 81U) << line;  // the CR included
    if (line + "\n" == rule) {
      inList = !inList;
      continue;
    }
    if (inList) ++listed;
  }
  EXPECT_EQ(listed, 39);
  EXPECT_EQ(s.Platform().PrinterCheckTitles(),
            (std::vector<std::string>{"Arbeitszeitkonto 01.1995", "Arbeitszeitkonto 01.1995"}));
  // The key after the printout gives the month back.
  EXPECT_EQ(s.Text(4, 6, 33), "ARBEITSZEITKONTO Januar 1995");
}

}  // namespace
}  // namespace horalis::testing
