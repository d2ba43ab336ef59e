// The holiday page (F7 on the account): the shown year's public holidays of the state in
// horalis.cfg, those on Monday to Friday without a saved day marked; F2 and J save status B
// on exactly those, with the times of the last-times file, and never touch a day or a note
// already there.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "account_session.h"
#include "common/calendar_date.h"
#include "screen/attributes.h"

namespace horalis::testing {
namespace {

// A line of the list, columns 6-75: the date, the weekday, the name in 56 cells, the mark of
// a holiday Monday to Friday without a day: "ohne Eintrag" up to today, "künftig" after it.
std::string HolidayRow(const std::string& date, const std::string& weekday, const std::string& name,
                       bool marked, const CalendarDate& today = kToday) {
  const bool future = today < ParseGermanDate(date).value();
  return Padded(Padded(date + "  " + weekday + "  " + name, 56) +
                    (marked ? (future ? "künftig" : "ohne Eintrag") : ""),
                70);
}

// An account begun long before the years shown: every holiday of theirs may miss a day.
const std::string kLongBegun = "konto_beginn=1990-01-01\n";

// Bavaria in 1995 (Easter on 16 April). New Year's Day is a Sunday: the only one not marked
// in a directory without days.
struct Listed {
  std::string date;
  std::string weekday;
  std::string name;
};
const std::vector<Listed> kBavaria1995 = {
    {"01.01.1995", "So", "Neujahr"},           {"06.01.1995", "Fr", "Heilige Drei Könige"},
    {"14.04.1995", "Fr", "Karfreitag"},        {"17.04.1995", "Mo", "Ostermontag"},
    {"01.05.1995", "Mo", "Tag der Arbeit"},    {"25.05.1995", "Do", "Christi Himmelfahrt"},
    {"05.06.1995", "Mo", "Pfingstmontag"},     {"15.06.1995", "Do", "Fronleichnam"},
    {"15.08.1995", "Di", "Mariä Himmelfahrt"}, {"03.10.1995", "Di", "Tag der Deutschen Einheit"},
    {"01.11.1995", "Mi", "Allerheiligen"},     {"25.12.1995", "Mo", "1. Weihnachtstag"},
    {"26.12.1995", "Di", "2. Weihnachtstag"},
};

// The rows of the list, from row 6 on.
std::vector<std::string> ListRows(const Scenario& s, std::size_t count) {
  return TableRows(s, 6, 6 + static_cast<int>(count) - 1);
}

// The list as expected: each day marked unless it is a Saturday or Sunday or saved.
std::vector<std::string> Expected(const std::vector<Listed>& days,
                                  const std::vector<std::string>& saved = {},
                                  const CalendarDate& today = kToday) {
  std::vector<std::string> rows;
  for (const Listed& day : days) {
    bool marked = day.weekday != "Sa" && day.weekday != "So";
    for (const std::string& date : saved)
      marked = marked && date != day.date;
    rows.push_back(HolidayRow(day.date, day.weekday, day.name, marked, today));
  }
  return rows;
}

std::string TwoDigits(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

// A day of 1995 as a save writes it.
RecordTexts DayOf1995(int month, int day, const std::string& arrival, const std::string& leave,
                      const std::string& status) {
  RecordTexts texts;
  texts.dayMark = TwoDigits(day);
  texts.monthText = TwoDigits(month) + " ";
  texts.arriveTime = arrival;
  texts.leaveTime = leave;
  texts.status = status;
  return texts;
}

// What a save of the record into `slot` makes of a month file (empty: none yet).
std::string Saved(std::string file, int slot, const RecordTexts& record) {
  if (file.empty()) return NewMonthFile(record, slot);
  return WithSavedDay(std::move(file), slot, record);
}

Scenario& OpenHolidays(Scenario& s) {
  return OpenAccount(s).Press(Key::kF7);
}

TEST(AccountHolidays, TheYearsHolidaysWithThoseWithoutADayMarked) {
  Scenario s{kToday};
  s.WriteFile("horalis.cfg", "bundesland=BY\n" + kLongBegun);
  // A day saved on Epiphany; a note on Labour Day is no day.
  std::string january = Saved("", 6, DayOf1995(1, 6, "07:00", "12:00", "0"));
  s.WriteFile("1995.01", january);
  RecordTexts note = DayOf1995(5, 1, "00:00", "00:00", "0");
  note.dayMark = "N#";
  note.remarks[0] = RemarkLine("BRÜCKENTAG");
  s.WriteFile("1995.05", Saved("", 1, note));
  OpenHolidays(s);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.Text(4, 6, 24), "FEIERTAGE 1995 (BY)");
  EXPECT_EQ(s.Text(5, 6, 75), Padded("DATUM       TAG FEIERTAG", 70));
  EXPECT_EQ(s.Attribute(6, 5), kAttrHighlight);
  EXPECT_EQ(s.Attribute(75, 5), kAttrHighlight);
  EXPECT_EQ(ListRows(s, 14), [] {
    std::vector<std::string> rows = Expected(kBavaria1995, {"06.01.1995"});
    rows.push_back(std::string(70, ' '));
    return rows;
  }());
  // Every marked one is still to come, and misses nothing yet: no notice colour.
  for (const int row : {6, 7, 8, 19})
    EXPECT_EQ(s.Attribute(62, row), kAttrNormal) << row;
  EXPECT_EQ(s.Text(20, 6, 75), Padded("11 künftige Feiertag(e) Mo-Fr ohne Eintrag.", 70));
  EXPECT_EQ(PageMessage(s), "");
  EXPECT_EQ(s.Text(22, 6, 56), "Jahr zurück/vor mit <PgUp>/<PgDn>, zurück mit <ESC>");
  EXPECT_EQ(s.Text(24, 1, 80), Padded("F2STATUS B F3HILFE PgUpJAHR- PgDnJAHR+ ESCZURÜCK", 80));
  EXPECT_FALSE(s.CursorShown());
}

// The list marks a holiday from the account's first day on, as the check names it: the
// first stored day, 10 January, leaves Epiphany out; konto_beginn before it takes it in.
TEST(AccountHolidays, TheAccountsFirstDayDecidesForTheListAndTheCheckAlike) {
  struct Case {
    const char* what;
    std::string settings;
    bool epiphanyMarked;
    std::string checkRow;
  } cases[] = {
      {"from the first stored day", "bundesland=BY\n", false, "Keine Befunde."},
      {"from konto_beginn", "bundesland=BY\nkonto_beginn=1995-01-02\n", true,
       "06.01.1995  feiertag     Feiertag Heilige Drei Könige ohne ..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.WriteFile("horalis.cfg", c.settings + "fehltage=ignorieren\n");
    s.WriteFile("1995.01", Saved("", 10, DayOf1995(1, 10, "07:00", "15:00", "0")));
    std::string epiphany;
    std::string count;
    OpenHolidays(s).Then([&] {
      epiphany = s.Text(7, 6, 75);
      count = s.Text(20, 6, 75);
    });
    s.Press(Key::kEsc).Press(Key::kF8);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(epiphany, HolidayRow("06.01.1995", "Fr", "Heilige Drei Könige", c.epiphanyMarked));
    EXPECT_EQ(count,
              Padded(c.epiphanyMarked
                         ? "1 Feiertag(e) ohne Eintrag bis heute (F2: Status B), 11 künftige."
                         : "11 künftige Feiertag(e) Mo-Fr ohne Eintrag.",
                     70));
    EXPECT_EQ(s.Text(6, 4, 78), Padded(c.checkRow, 75));
  }
}

TEST(AccountHolidays, TheSettingsDecideTheDaysOfSomePlaces) {
  struct Case {
    const char* what;
    std::string settings;
    std::string title;
    std::vector<std::pair<int, std::string>> rows;
  } cases[] = {
      {"Augsburg: its Friedensfest on 8 August",
       "bundesland=BY\naugsburg=ja\n",
       "FEIERTAGE 1995 (BY)",
       {{14, HolidayRow("08.08.1995", "Di", "Augsburger Hohes Friedensfest", true)},
        {15, HolidayRow("15.08.1995", "Di", "Mariä Himmelfahrt", true)},
        {19, HolidayRow("26.12.1995", "Di", "2. Weihnachtstag", true)}}},
      {"a Bavarian municipality without Mariä Himmelfahrt",
       "bundesland=BY\nkatholische_gemeinde=nein\n",
       "FEIERTAGE 1995 (BY)",
       {{14, HolidayRow("03.10.1995", "Di", "Tag der Deutschen Einheit", true)},
        {18, std::string(70, ' ')}}},
      {"Saxony: Buß- und Bettag, and Fronleichnam where it holds",
       "bundesland=SN\nkatholische_gemeinde=ja\n",
       "FEIERTAGE 1995 (SN)",
       {{10, HolidayRow("25.05.1995", "Do", "Christi Himmelfahrt", true)},
        {12, HolidayRow("15.06.1995", "Do", "Fronleichnam", true)},
        {13, HolidayRow("03.10.1995", "Di", "Tag der Deutschen Einheit", true)},
        {14, HolidayRow("31.10.1995", "Di", "Reformationstag", true)},
        {15, HolidayRow("22.11.1995", "Mi", "Buß- und Bettag", true)}}},
      {"a state that does not read: none",
       "bundesland=Bayern\n",
       "FEIERTAGE 1995     ",
       {{6, Padded("Kein Bundesland eingestellt: F6 auf der Kontoseite", 70)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.WriteFile("horalis.cfg", c.settings + kLongBegun);
    OpenHolidays(s);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(s.Text(4, 6, 24), c.title);
    for (const auto& [row, text] : c.rows)
      EXPECT_EQ(s.Text(row, 6, 75), text) << row;
  }
}

// On 27 December every holiday of the year has come.
constexpr CalendarDate kAfterChristmas{1995, 12, 27};

TEST(AccountHolidays, StatusBIsSavedOnExactlyTheMarkedDaysAfterJ) {
  Scenario s{kAfterChristmas};
  s.WriteFile("horalis.cfg", "bundesland=BY\n" + kLongBegun);
  // January: Epiphany worked, another day after it. May: a note on Labour Day. June: a month
  // file with a day between Whit Monday and Corpus Christi.
  const std::string january = Saved(Saved("", 6, DayOf1995(1, 6, "07:00", "12:00", "0")), 10,
                                    DayOf1995(1, 10, "07:00", "16:00", "0"));
  RecordTexts note = DayOf1995(5, 1, "00:00", "00:00", "0");
  note.dayMark = "N#";
  note.remarks[0] = RemarkLine("BRÜCKENTAG");
  const std::string may = Saved("", 1, note);
  const std::string june = Saved("", 6, DayOf1995(6, 6, "08:00", "17:00", "0"));
  s.WriteFile("1995.01", january);
  s.WriteFile("1995.05", may);
  s.WriteFile("1995.06", june);
  // The last times differ from the mask's defaults, and the mask's arrival is typed over:
  // status B takes the times of the last-times file.
  std::string question;
  s.StartInMask("06:45", "15:30").Press(Key::kDown).Press(Key::kDown).Type("0800");
  s.Press(Key::kF8).Press(Key::kF7).Press(Key::kF2).Then([&] { question = s.Text(21, 55, 69); });
  s.Type("j");
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(question, "Status B ?  J/N");
  EXPECT_EQ(PageMessage(s), "10 Tag(e) mit Status B gespeichert. 1 nicht leer, nicht geändert.");

  const auto b = [](int month, int day) { return DayOf1995(month, day, "06:45", "15:30", "B"); };
  const std::map<std::string, std::string> expected = {
      {"1995.01", january},
      {"1995.04", Saved(Saved("", 14, b(4, 14)), 17, b(4, 17))},
      {"1995.05", Saved(may, 25, b(5, 25))},
      {"1995.06", Saved(Saved(june, 5, b(6, 5)), 15, b(6, 15))},
      {"1995.08", Saved("", 15, b(8, 15))},
      {"1995.10", Saved("", 3, b(10, 3))},
      {"1995.11", Saved("", 1, b(11, 1))},
      {"1995.12", Saved(Saved("", 25, b(12, 25)), 26, b(12, 26))},
  };
  std::vector<std::string> months;
  for (const std::string& name : s.FileNames())
    if (name.starts_with("1995.")) months.push_back(name);
  std::vector<std::string> expectedMonths;
  for (const auto& [name, bytes] : expected) {
    expectedMonths.push_back(name);
    if (s.FileExists(name)) ExpectSameFile(s.FileBytes(name), bytes, name);
  }
  EXPECT_EQ(months, expectedMonths);
  EXPECT_EQ(s.FileBytes("horalis1.dat"), "06:45\r\n15:30\r\n");

  // The list read again: only the note's day is still without a day.
  std::vector<std::string> rows = Expected(kBavaria1995, {}, kAfterChristmas);
  for (std::string& row : rows)
    if (row.find("01.05.1995") == std::string::npos) row = Padded(row.substr(0, 56), 70);
  EXPECT_EQ(ListRows(s, kBavaria1995.size()), rows);
  EXPECT_EQ(s.Text(20, 6, 75),
            Padded("1 Feiertag(e) Mo-Fr ohne Eintrag: F2 speichert dort Status B.", 70));
}

// Status B goes on the holidays up to today, today's included; one still to come is left
// empty, marked as such and not as missing from the account, and the question says so.
TEST(AccountHolidays, StatusBLeavesTheHolidaysToComeEmpty) {
  const RecordTexts epiphany = DayOf1995(1, 6, "07:00", "15:12", "B");
  struct Case {
    const char* what;
    CalendarDate today;
  } cases[] = {
      {"Epiphany has been", kToday},
      {"Epiphany is today", {1995, 1, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{c.today};
    s.WriteFile("horalis.cfg", "bundesland=BY\n" + kLongBegun);
    std::vector<std::string> before;
    std::string count;
    std::string beside;
    std::string question;
    OpenHolidays(s).Then([&] {
      before = ListRows(s, kBavaria1995.size());
      count = s.Text(20, 6, 75);
    });
    s.Press(Key::kF2).Then([&] {
      beside = s.Text(21, 6, 37);
      question = s.Text(21, 55, 69);
    });
    s.Type("j");
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(before, Expected(kBavaria1995, {}, c.today));
    EXPECT_EQ(before[1], HolidayRow("06.01.1995", "Fr", "Heilige Drei Könige", true, c.today));
    EXPECT_EQ(before[2], HolidayRow("14.04.1995", "Fr", "Karfreitag", true, c.today));
    EXPECT_EQ(count,
              Padded("1 Feiertag(e) ohne Eintrag bis heute (F2: Status B), 11 künftige.", 70));
    EXPECT_EQ(beside, "Künftige Feiertage bleiben leer.");
    EXPECT_EQ(question, "Status B ?  J/N");
    EXPECT_EQ(PageMessage(s), "1 Tag(e) mit Status B gespeichert.");
    std::vector<std::string> months;
    for (const std::string& name : s.FileNames())
      if (name.starts_with("1995.")) months.push_back(name);
    EXPECT_EQ(months, std::vector<std::string>{"1995.01"});
    ExpectSameFile(s.FileBytes("1995.01"), Saved("", 6, epiphany), "1995.01");
    // Read again: Epiphany has its day; the holidays to come are as they were, and only a
    // missing target is in the notice colour.
    EXPECT_EQ(ListRows(s, kBavaria1995.size()), Expected(kBavaria1995, {"06.01.1995"}, c.today));
    EXPECT_EQ(s.Text(20, 6, 75), Padded("11 künftige Feiertag(e) Mo-Fr ohne Eintrag.", 70));
    EXPECT_EQ(s.Attribute(62, 8), kAttrNormal);
  }
}

TEST(AccountHolidays, AMissingTargetIsANotice) {
  Scenario s{kToday};
  s.WriteFile("horalis.cfg", "bundesland=BY\n" + kLongBegun);
  OpenHolidays(s);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.Text(7, 62, 73), "ohne Eintrag");
  EXPECT_EQ(s.Attribute(61, 7), kAttrNormal);
  EXPECT_EQ(s.Attribute(62, 7), kAttrNotice);
  EXPECT_EQ(s.Attribute(73, 7), kAttrNotice);
  EXPECT_EQ(s.Attribute(74, 7), kAttrNormal);
  EXPECT_EQ(s.Text(8, 62, 73), "künftig     ");
  EXPECT_EQ(s.Attribute(62, 8), kAttrNormal);
}

TEST(AccountHolidays, TheMaskComesBackAsTypedAfterStatusB) {
  Scenario s{kToday};
  s.WriteFile("horalis.cfg", "bundesland=BY\n" + kLongBegun);
  std::vector<std::string> before;
  s.StartInMask().Press(Key::kDown).Press(Key::kDown).Type("0800").Then([&] {
    before = MaskRows(s);
  });
  s.Press(Key::kF8).Press(Key::kF7).Press(Key::kF2).Type("j").Press(Key::kEsc).Press(Key::kEsc);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(MaskRows(s), before);
  EXPECT_EQ(s.FileBytes("horalis1.dat"), std::string(kStartTimes));
}

TEST(AccountHolidays, NAndADirectoryWithoutAMarkedDayChangeNothing) {
  struct Case {
    const char* what;
    std::string settings;
    std::vector<KeyStep> keys;  // on the holiday page
    std::string message;
  } cases[] = {
      {"N to the question", "bundesland=BY\n", {Key::kF2, std::string("n")}, ""},
      {"no state: nothing to save", "", {Key::kF2}, "Kein Feiertag Mo-Fr ohne Eintrag."},
      {"a state set empty", "bundesland=\n", {Key::kF2}, "Kein Feiertag Mo-Fr ohne Eintrag."},
      {"a year whose holidays are all to come",
       "bundesland=BY\n",
       {Key::kPgDn, Key::kF2},
       "Kein Feiertag Mo-Fr bis heute ohne Eintrag, künftige bleiben leer."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    if (!c.settings.empty()) s.WriteFile("horalis.cfg", c.settings + kLongBegun);
    std::vector<std::string> files;
    OpenHolidays(s).Then([&] { files = s.FileNames(); });
    s.Play(c.keys);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(s.FileNames(), files);
    EXPECT_EQ(s.FileBytes("horalis1.dat"), std::string(kStartTimes));
    EXPECT_EQ(PageMessage(s), c.message);
  }
}

TEST(AccountHolidays, TimesTheSaveRejectsStopItBeforeTheFirstDay) {
  // The last-times file cut after its first line: the leave time is empty, which F2 on the
  // mask refuses as well.
  Scenario s{kToday};
  s.WriteFile("horalis.cfg", "bundesland=BY\n" + kLongBegun);
  std::vector<std::string> files;
  OpenHolidays(s).Then([&] {
    s.WriteFile("horalis1.dat", "07:00\r\n");
    files = s.FileNames();
  });
  s.Press(Key::kF2).Type("j");
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(PageMessage(s), "Gehtzeit-Stunde ist falsch !");
  EXPECT_EQ(s.FileNames(), files);
  EXPECT_EQ(s.FileBytes("horalis1.dat"), "07:00\r\n");
  EXPECT_EQ(s.Text(7, 62, 73), "ohne Eintrag");
}

TEST(AccountHolidays, WithoutAStateThePageSaysWhereToSetIt) {
  Scenario s{kToday};
  OpenHolidays(s);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.Text(4, 6, 24), Padded("FEIERTAGE 1995", 19));
  EXPECT_EQ(TableRows(s, 6, 8),
            (std::vector<std::string>{
                Padded("Kein Bundesland eingestellt: F6 auf der Kontoseite", 70),
                Padded("(bundesland= in horalis.cfg).", 70), std::string(70, ' ')}));
  EXPECT_EQ(s.Text(20, 6, 75), std::string(70, ' '));
}

TEST(AccountHolidays, PgUpAndPgDnMoveAYear) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    std::string title;
    std::vector<std::pair<int, std::string>> rows;
    std::string count;  // row 20
  } cases[] = {
      {"PgUp: 1994, the last year of Buß- und Bettag outside Saxony",
       {Key::kPgUp},
       "FEIERTAGE 1994 (BY)",
       {{6, HolidayRow("01.01.1994", "Sa", "Neujahr", false)},
        {8, HolidayRow("01.04.1994", "Fr", "Karfreitag", true)},
        {17, HolidayRow("16.11.1994", "Mi", "Buß- und Bettag", true)},
        {19, HolidayRow("26.12.1994", "Mo", "2. Weihnachtstag", true)}},
       "11 Feiertag(e) Mo-Fr ohne Eintrag: F2 speichert dort Status B."},
      {"PgDn: 1996",
       {Key::kPgDn},
       "FEIERTAGE 1996 (BY)",
       {{6, HolidayRow("01.01.1996", "Mo", "Neujahr", true)},
        {8, HolidayRow("05.04.1996", "Fr", "Karfreitag", true)},
        {7, HolidayRow("06.01.1996", "Sa", "Heilige Drei Könige", false)},
        {18, HolidayRow("26.12.1996", "Do", "2. Weihnachtstag", true)},
        {19, std::string(70, ' ')}},
       "12 künftige Feiertag(e) Mo-Fr ohne Eintrag."},
      {"PgUp and PgDn: 1995 again",
       {Key::kPgUp, Key::kPgDn},
       "FEIERTAGE 1995 (BY)",
       {{6, HolidayRow("01.01.1995", "So", "Neujahr", false)}},
       "1 Feiertag(e) ohne Eintrag bis heute (F2: Status B), 11 künftige."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.WriteFile("horalis.cfg", "bundesland=BY\n" + kLongBegun);
    OpenHolidays(s);
    for (const Key key : c.keys)
      s.Press(key);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(s.Text(4, 6, 24), c.title);
    for (const auto& [row, text] : c.rows)
      EXPECT_EQ(s.Text(row, 6, 75), text) << row;
    EXPECT_EQ(s.Text(20, 6, 75), Padded(c.count, 70));
  }
}

// Bavaria with Augsburg in 1990: 16 holidays (17 June and Buß- und Bettag still among
// them) for the 14 rows of the list.
const std::vector<Listed> kAugsburg1990 = {
    {"01.01.1990", "Mo", "Neujahr"},
    {"06.01.1990", "Sa", "Heilige Drei Könige"},
    {"13.04.1990", "Fr", "Karfreitag"},
    {"16.04.1990", "Mo", "Ostermontag"},
    {"01.05.1990", "Di", "Tag der Arbeit"},
    {"24.05.1990", "Do", "Christi Himmelfahrt"},
    {"04.06.1990", "Mo", "Pfingstmontag"},
    {"14.06.1990", "Do", "Fronleichnam"},
    {"17.06.1990", "So", "Tag der deutschen Einheit"},
    {"08.08.1990", "Mi", "Augsburger Hohes Friedensfest"},
    {"15.08.1990", "Mi", "Mariä Himmelfahrt"},
    {"03.10.1990", "Mi", "Tag der Deutschen Einheit"},
    {"01.11.1990", "Do", "Allerheiligen"},
    {"21.11.1990", "Mi", "Buß- und Bettag"},
    {"25.12.1990", "Di", "1. Weihnachtstag"},
    {"26.12.1990", "Mi", "2. Weihnachtstag"},
};

TEST(AccountHolidays, AYearLongerThanTheListScrollsAndCountsEveryMarkedDay) {
  const std::vector<std::string> all = Expected(kAugsburg1990);
  const auto from = [&](std::size_t first) {
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(first),
                                    all.begin() + static_cast<std::ptrdiff_t>(first) + 14);
  };
  struct Case {
    const char* what;
    std::vector<Key> keys;  // after the year typed into the mask
    std::size_t first;      // the holiday on row 6
  } cases[] = {
      {"the first 14", {}, 0},
      {"Down: a line further", {Key::kDown}, 1},
      {"Down to the end", {Key::kDown, Key::kDown}, 2},
      {"no further than the end", {Key::kDown, Key::kDown, Key::kDown}, 2},
      {"Up again", {Key::kDown, Key::kDown, Key::kUp}, 1},
      {"no higher than the beginning", {Key::kUp, Key::kUp}, 0},
      {"another year begins at the top", {Key::kDown, Key::kDown, Key::kPgDn, Key::kPgUp}, 0},
      {"End: the last lines", {Key::kEnd}, 2},
      {"End and Home: the first lines", {Key::kEnd, Key::kHome}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.WriteFile("horalis.cfg", "bundesland=BY\naugsburg=ja\n" + kLongBegun);
    s.StartInMask().Press(Key::kDown).Type("1990").Press(Key::kF8).Press(Key::kF7);
    for (const Key key : c.keys)
      s.Press(key);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(s.Text(4, 6, 24), "FEIERTAGE 1990 (BY)");
    EXPECT_EQ(TableRows(s, 6, 19), from(c.first));
    // Every one on Monday to Friday, shown or not: F2 saves on all of them.
    EXPECT_EQ(s.Text(20, 6, 75),
              Padded("14 Feiertag(e) Mo-Fr ohne Eintrag: F2 speichert dort Status B.", 70));
    EXPECT_EQ(s.Text(22, 6, 75),
              "Jahr zurück/vor mit <PgUp>/<PgDn>, Zeilen mit <↑><↓>, zurück mit <ESC>");
  }
}

TEST(AccountHolidays, StatusBOnTheDaysScrolledOutOfTheListToo) {
  Scenario s{kToday};
  s.WriteFile("horalis.cfg", "bundesland=BY\naugsburg=ja\n" + kLongBegun);
  s.StartInMask().Press(Key::kDown).Type("1990").Press(Key::kF8).Press(Key::kF7);
  s.Press(Key::kF2).Type("j");
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(PageMessage(s), "14 Tag(e) mit Status B gespeichert.");
  RecordTexts christmas = DayOf1995(12, 25, "07:00", "15:12", "B");
  christmas.yearText = "1990";
  RecordTexts boxingDay = christmas;
  boxingDay.dayMark = "26";
  EXPECT_EQ(s.FileBytes("1990.12"), Saved(Saved("", 25, christmas), 26, boxingDay));
}

TEST(AccountHolidays, TheYearShownGoesBackToTheYearPage) {
  Scenario s{kToday};
  s.WriteFile("horalis.cfg", "bundesland=BY\n" + kLongBegun);
  OpenHolidays(s).Press(Key::kPgUp).Press(Key::kEsc);
  s.Run();
  EXPECT_EQ(s.Text(4, 6, 26), "ARBEITSZEITKONTO 1994") << s.Dump();
}

}  // namespace
}  // namespace horalis::testing
