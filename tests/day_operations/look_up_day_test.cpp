// The look-up that runs whenever the cursor moves onto the day, month, year or arrival
// field: what it shows for each kind of slot, and what it leaves as typed.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "common/io_error.h"
#include "day_script.h"
#include "month_bytes.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

// The values of the mask as the screen shows them (UTF-8).
struct MaskValues {
  std::string day, month, year, arrival, leave, status, overtime;
  std::array<std::string, 5> remarks;
};

MaskValues ReadMask(const Scenario& s) {
  MaskValues values{s.Text(5, 21, 22),  s.Text(6, 21, 22),  s.Text(7, 21, 24),  s.Text(9, 21, 25),
                    s.Text(10, 21, 25), s.Text(12, 21, 21), s.Text(13, 21, 25), {}};
  for (int line = 0; line < 5; ++line) {
    values.remarks[static_cast<std::size_t>(line)] = s.Text(16 + line, 21, 72);
  }
  return values;
}

void ExpectMask(const MaskValues& actual, const MaskValues& expected) {
  EXPECT_EQ(actual.day, expected.day) << "day";
  EXPECT_EQ(actual.month, expected.month) << "month";
  EXPECT_EQ(actual.year, expected.year) << "year";
  EXPECT_EQ(actual.arrival, expected.arrival) << "arrival";
  EXPECT_EQ(actual.leave, expected.leave) << "leave";
  EXPECT_EQ(actual.status, expected.status) << "status";
  EXPECT_EQ(actual.overtime, expected.overtime) << "overtime";
  for (std::size_t line = 0; line < 5; ++line) {
    EXPECT_EQ(actual.remarks[line], expected.remarks[line]) << "remark line " << line + 1;
  }
}

std::string Line(std::string_view utf8 = "") {
  return Cp437ToUtf8(RemarkLine(utf8));
}

// The stored records of the prepared March: an old password, so that nothing here
// depends on the password of the session.
RecordTexts Stored(RecordTexts texts) {
  texts.password = "older";
  return texts;
}

const RecordTexts kSavedSeventh =
    Stored({.dayMark = "07",
            .arriveTime = "08:00",
            .leaveTime = "16:45",
            .remarks = {RemarkLine("GESPEICHERT AM 7."), RemarkLine(), RemarkLine(), RemarkLine(),
                        RemarkLine("LETZTE ZEILE")},
            .status = "2"});
const RecordTexts kOvertimeFourteenth = Stored(
    {.dayMark = "14",
     .overtimeText = "012:5",
     .remarks = {RemarkLine("ÜBERSTUNDEN"), RemarkLine(), RemarkLine(), RemarkLine(), RemarkLine()},
     .status = "8"});
const RecordTexts kNoteTwentieth = Stored({.dayMark = "N#",
                                           .arriveTime = "07:30",
                                           .leaveTime = "12:00",
                                           .remarks = {RemarkLine(), RemarkLine("NOTIZ ZUM 20."),
                                                       RemarkLine(), RemarkLine(), RemarkLine()},
                                           .status = "1"});

// March 1995 with a saved day on the 7th, an overtime day on the 14th and a note on the
// 20th; every other slot (today's, the 5th, too) is a filler.
std::string PreparedMarch() {
  std::string file = NewMonthFile(kNoteTwentieth, 20);
  file = WithSlot(file, 7, kSavedSeventh);
  return WithSlot(file, 14, kOvertimeFourteenth);
}

TEST(LookUpDay, WhatTheLookUpShows) {
  const MaskValues typedKept{"",      "03", "1995",  "08:12",
                             "16:30", "3",  "     ", {Line(), Line(), Line(), Line(), Line()}};
  struct Case {
    const char* what;
    std::string month;  // typed first
    std::string day;    // typed next
    std::string message;
    MaskValues mask;
  };
  const auto typed = [&](std::string day, std::string month, bool remarkStays) {
    MaskValues values = typedKept;
    values.day = std::move(day);
    values.month = std::move(month);
    if (remarkStays) values.remarks[0] = Line("EINGABE");
    return values;
  };
  const Case cases[] = {
      {"a saved day: its stored fields, the typed day text kept",
       "03",
       " 7",
       "",
       {" 7",
        "03",
        "1995",
        "08:00",
        "16:45",
        "2",
        "     ",
        {Line("GESPEICHERT AM 7."), Line(), Line(), Line(), Line("LETZTE ZEILE")}}},
      {"an overtime day: status 8 and its overtime",
       "03",
       "14",
       "",
       {"14",
        "03",
        "1995",
        "00:00",
        "00:00",
        "8",
        "012:5",
        {Line("ÜBERSTUNDEN"), Line(), Line(), Line(), Line()}}},
      {"a note: its stored fields",
       "03",
       "20",
       "An diesem Tag wurde eine Notiz gespeichert !",
       {"20",
        "03",
        "1995",
        "07:30",
        "12:00",
        "1",
        "     ",
        {Line(), Line("NOTIZ ZUM 20."), Line(), Line(), Line()}}},
      {"an empty slot: remarks blanked, the typed times kept", "03", "12",
       "An diesem Tag ist nichts gespeichert worden !", typed("12", "03", false)},
      {"no month file: remarks blanked, the typed times kept", "04", "12",
       "Diese Datei ist nicht gespeichert !", typed("12", "04", false)},
      {"month 13: the mask stays as typed", "13", "12", "Monatseingabe ist zu gross !",
       typed("12", "13", true)},
      {"month 00: the mask stays as typed", "00", "12", "Monatseingabe ist falsch !",
       typed("12", "00", true)},
      {"day 00: the mask stays as typed", "03", "00", "Datumseingabe ist falsch !",
       typed("00", "03", true)},
      {"day 32: the mask stays as typed", "03", "32", "Datumseingabe ist zu gross !",
       typed("32", "03", true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.WriteFile(kMonthFile, PreparedMarch());
    // Files that cannot be read: a look-up that reads a month out of range fails.
    s.WriteFile("1995.13", "");
    s.WriteFile("1995.00", "");
    s.StartInMask();
    s.Type(c.month).Press(Key::kDown);  // on to the arrival field
    s.Type("0812").Type("1630").Type("3").Type(Cp437ToUtf8(RemarkLine("EINGABE")));
    // From the second remark line up to the day field: the date is the one looked up, so
    // what was typed stays.
    for (int up = 0; up < 7; ++up)
      s.Press(Key::kUp);
    std::vector<std::string> rowsBefore;
    s.Then([&] {
      for (int row = 6; row <= 20; ++row)
        rowsBefore.push_back(s.Text(row, 2, 79));
      WipeMessageRow(s);
    });
    // The day typed last changes the date: the look-up that is looked at, with the typed
    // fields on the screen; then on to the arrival field.
    s.Type(c.day).Press(Key::kDown).Press(Key::kDown);
    EXPECT_EQ(IoErrorOfRun(s), std::nullopt);
    EXPECT_EQ(s.ActiveField(), 4);
    ExpectMask(ReadMask(s), c.mask);
    EXPECT_EQ(s.Text(21, 6, 55), MessageCells(c.message));
    // No message is written as 52 blanks, two more than the line shows.
    EXPECT_EQ(s.Text(21, 6, 57),
              c.message.empty() ? std::string(52, ' ') : MessageCells(c.message) + "??");
    if (c.message.find("Monat") != std::string::npos ||
        c.message.find("Datum") != std::string::npos) {
      for (int row = 6; row <= 20; ++row) {
        EXPECT_EQ(s.Text(row, 2, 79), rowsBefore[static_cast<std::size_t>(row - 6)])
            << "row " << row << " is unchanged";
      }
    }
    EXPECT_TRUE(s.FileBytes(kMonthFile) == PreparedMarch()) << "a look-up writes nothing";
  }
}

TEST(LookUpDay, TheLookUpRunsOnlyOnMovesOntoFieldsOneToFour) {
  Scenario s{kToday};
  s.WriteFile(kMonthFile, PreparedMarch());
  s.StartInMask();
  s.Press(Key::kUp).Type("07").Press(Key::kDown).Press(Key::kDown);
  s.Then([&s] {
    EXPECT_EQ(s.Text(9, 21, 25), "08:00") << "the stored day 7 is shown";
    EXPECT_EQ(s.ActiveField(), 4);
  });
  s.Type("0812");  // fills the arrival field and moves down to the leave field
  s.Then([&s] {
    EXPECT_EQ(s.ActiveField(), 5);
    EXPECT_EQ(s.Text(9, 21, 25), "08:12") << "no look-up on the way down to the leave field";
  });
  s.Type("1630");
  s.Press(Key::kUp);  // from the status field back to the leave field
  s.Then([&s] {
    EXPECT_EQ(s.ActiveField(), 5);
    EXPECT_EQ(s.Text(9, 21, 25), "08:12");
    EXPECT_EQ(s.Text(10, 21, 25), "16:30") << "no look-up on the leave field";
  });
  // Up to the arrival field: a look-up would run, but the date is still the 7th and its
  // times were typed over, so what was typed stays.
  s.Press(Key::kUp);
  s.Then([&s] {
    EXPECT_EQ(s.ActiveField(), 4);
    EXPECT_EQ(s.Text(9, 21, 25), "08:12");
    EXPECT_EQ(s.Text(10, 21, 25), "16:30");
  });
  // Down and up again without typing: now the look-up runs and shows the stored day.
  s.Press(Key::kF2).Then([&s] { s.WriteFile(kMonthFile, PreparedMarch()); });
  s.Press(Key::kDown).Press(Key::kUp);
  s.Run();
  EXPECT_EQ(s.ActiveField(), 4);
  EXPECT_EQ(s.Text(9, 21, 25), "08:00");
  EXPECT_EQ(s.Text(10, 21, 25), "16:45");
}

// A whole day typed for the stored 7th: times, status and five remark lines. Filling the
// last remark line moves the cursor on to the day field.
void TypeWholeDay(Scenario& s) {
  s.WriteFile(kMonthFile, PreparedMarch());
  s.StartInMask();
  s.Press(Key::kUp).Type("07").Press(Key::kDown).Press(Key::kDown);
  s.Type("0812").Type("1630").Type("3");
  for (const char* remark : {"EINS", "ZWEI", "DREI", "VIER", "FUENF"})
    s.Type(Cp437ToUtf8(RemarkLine(remark)));
}

TEST(LookUpDay, WalkingRoundTheMaskKeepsWhatWasTyped) {
  struct Case {
    const char* what;
    std::vector<Key> walk;  // after the last remark line, which ends on the day field
    int field;
  } cases[] = {
      {"on the day field", {}, 1},
      {"down over month and year to the arrival field", {Key::kDown, Key::kDown, Key::kDown}, 4},
      {"round once more", std::vector<Key>(11, Key::kDown), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    TypeWholeDay(s);
    for (const Key key : c.walk)
      s.Press(key);
    s.Press(Key::kF2);
    EXPECT_EQ(IoErrorOfRun(s), std::nullopt);
    EXPECT_EQ(s.ActiveField(), c.field);
    EXPECT_EQ(s.Text(9, 21, 25), "08:12");
    EXPECT_EQ(s.Text(20, 21, 25), "FUENF");
    // F2 saved what was typed, not the stored day.
    const std::string slot = SlotBytes(s.FileBytes(kMonthFile), 7);
    EXPECT_EQ(StoredText(slot, place::kArriveTime), "08:12");
    EXPECT_EQ(StoredText(slot, place::kLeaveTime), "16:30");
    EXPECT_EQ(StoredText(slot, place::kStatus), "3");
    EXPECT_EQ(StoredText(slot, place::kRemark[0]), RemarkLine("EINS"));
    EXPECT_EQ(StoredText(slot, place::kRemark[4]), RemarkLine("FUENF"));
  }
}

TEST(LookUpDay, AnotherDateIsLookedUpOverWhatWasTyped) {
  Scenario s{kToday};
  TypeWholeDay(s);
  s.Type("14");  // the date changed: the 14th is shown
  EXPECT_EQ(IoErrorOfRun(s), std::nullopt);
  EXPECT_EQ(s.Text(9, 21, 25), "00:00");
  EXPECT_EQ(s.Text(12, 21, 21), "8");
  EXPECT_EQ(s.Text(16, 21, 31), "ÜBERSTUNDEN");
}

TEST(LookUpDay, PassingThroughTheStatusOfAnOvertimeDayKeepsItsOvertime) {
  Scenario s{kToday};
  s.WriteFile(kMonthFile, PreparedMarch());
  s.StartInMask();
  s.Press(Key::kUp).Type("14").Press(Key::kDown).Press(Key::kDown);  // the 14th is shown
  s.Press(Key::kDown).Press(Key::kDown).Press(Key::kDown);           // through the status field
  s.Then([&s] { EXPECT_EQ(s.Text(13, 21, 25), "012:5") << "the entry starts with it"; });
  s.Press(Key::kEnter).Press(Key::kF2);
  EXPECT_EQ(IoErrorOfRun(s), std::nullopt);
  EXPECT_EQ(s.ActiveField(), 8);
  EXPECT_EQ(StoredText(SlotBytes(s.FileBytes(kMonthFile), 14), place::kOvertimeText), "012:5");
}

TEST(LookUpDay, ADeletedDayShowsNothingStored) {
  Scenario s{kToday};
  s.StartInMask();
  EnterDay(s, {.day = "12", .arrival = "0800", .leave = "1630", .remark = "WIRD GELÖSCHT"});
  s.Press(Key::kF2).Press(Key::kF7).Type("J");
  // From the second remark line up to the arrival field.
  s.Press(Key::kUp).Press(Key::kUp).Press(Key::kUp).Press(Key::kUp);
  s.Run();
  EXPECT_EQ(s.ActiveField(), 4);
  EXPECT_EQ(s.Text(21, 6, 55), MessageCells("An diesem Tag ist nichts gespeichert worden !"));
  EXPECT_EQ(s.Text(9, 21, 25), "08:00") << "the typed times stay";
  EXPECT_EQ(s.Text(10, 21, 25), "16:30");
  for (int row = 16; row <= 20; ++row)
    EXPECT_EQ(s.Text(row, 21, 72), Line()) << row;
}

// A file too short for the day's slot is named as one that cannot be read; the mask stays
// usable and nothing is read from it.
TEST(LookUpDay, AMonthFileTooShortForTheSlotIsNamedAndTheMaskStaysUsable) {
  struct Case {
    const char* what;
    std::size_t bytes;  // of the month file
    bool shown;         // the slot is there and is shown
  } cases[] = {
      {"twelve records: slot 12 is missing", 12 * kRecordSize, false},
      {"slot 12 short by one byte", 13 * kRecordSize - 1, false},
      {"slot 12 is the last one", 13 * kRecordSize, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.WriteFile(kMonthFile, PreparedMarch().substr(0, c.bytes));
    s.StartInMask().Press(Key::kUp).Type("12").Then([&] {
      EXPECT_TRUE(s.InMask());
      EXPECT_EQ(s.Text(21, 6, 41) == "Die Datei 1995.03 ist nicht lesbar !", !c.shown) << s.Dump();
    });
    EXPECT_EQ(IoErrorOfRun(s), std::nullopt);
  }
}

}  // namespace
}  // namespace horalis::testing
