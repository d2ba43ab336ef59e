// F2 and F4 store a day only on a date the calendar has: a day its month has (29 February
// only in a leap year) under a year of four digits that is not 0000. A day refused so shows
// why, blinking on row 21, keeps the mask as typed and writes nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "day_script.h"
#include "month_bytes.h"
#include "screen/attributes.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

struct DateCase {
  const char* what;
  std::string day;
  std::string month;
  std::string year;
  std::optional<std::string> message;  // nothing: the day is stored
};

const DateCase kDateCases[] = {
    {"29.02. of the leap year 2024", "29", "02", "2024", std::nullopt},
    {"29.02. of the common year 2023", "29", "02", "2023", "Datumseingabe ist zu gross !"},
    {"31.02.2026", "31", "02", "2026", "Datumseingabe ist zu gross !"},
    {"30.04.1995", "30", "04", "1995", std::nullopt},
    {"31.04.1995", "31", "04", "1995", "Datumseingabe ist zu gross !"},
    {"a year of a letter and blanks", "15", "03", "N 95", "Jahreseingabe ist falsch !"},
    {"the year 0000", "15", "03", "0000", "Jahreseingabe ist falsch !"},
    {"31.02. of a year that is no year", "31", "02", "N 95", "Jahreseingabe ist falsch !"},
};

// F1, the date, 08:00 to 16:00, status 0 and a remark, so that F4 stores a note.
void TypeDay(Scenario& s, const DateCase& c) {
  s.Press(Key::kF1).Type(c.day).Type(c.month).Type(c.year).Type("0800").Type("1600").Type("0");
  s.Type(Cp437ToUtf8(RemarkLine("ARZT")));
}

// What the key stores in the day's slot and in the copy slot.
RecordTexts StoredRecord(const DateCase& c, Key key) {
  RecordTexts texts;
  texts.dayMark = key == Key::kF2 ? c.day : "N#";
  texts.monthText = c.month + " ";
  texts.yearText = c.year;
  texts.arriveTime = "08:00";
  texts.leaveTime = "16:00";
  texts.remarks[0] = RemarkLine("ARZT");
  return texts;
}

TEST(CalendarDates, F2AndF4StoreOnlyADayOfTheCalendar) {
  for (const Key key : {Key::kF2, Key::kF4}) {
    for (const DateCase& c : kDateCases) {
      SCOPED_TRACE(std::string(key == Key::kF2 ? "F2, " : "F4, ") + c.what);
      Scenario s{kToday};
      s.StartInMask();
      std::vector<std::string> namesBefore;
      s.Then([&] { namesBefore = s.FileNames(); });
      TypeDay(s, c);
      s.Then([&s] { WipeMessageRow(s); });
      s.Press(key);
      EXPECT_EQ(s.Run(), std::nullopt);

      const std::string file = c.year + "." + c.month;
      if (c.message) {
        EXPECT_EQ(s.Text(21, 6, 55), MessageCells(*c.message)) << s.Dump();
        int blinking = 0;
        for (int column = 6; column <= 55; ++column)
          blinking += s.Attribute(column, 21) == kAttrAlert ? 1 : 0;
        EXPECT_EQ(blinking, 50) << "the message cells blink";
        EXPECT_EQ(s.Text(5, 21, 22), c.day) << "the mask keeps what was typed";
        EXPECT_EQ(s.Text(6, 21, 22), c.month);
        EXPECT_EQ(s.Text(7, 21, 24), c.year);
        EXPECT_EQ(s.Text(16, 21, 24), "ARZT");
        EXPECT_EQ(s.FileNames(), namesBefore) << "nothing written";
        EXPECT_EQ(s.FileBytes("horalis1.dat"), kStartTimes);
        continue;
      }
      EXPECT_EQ(s.Text(21, 6, 55), MessageCells("")) << "no message";
      ASSERT_TRUE(s.FileExists(file));
      const RecordTexts stored = StoredRecord(c, key);
      ExpectSameFile(s.FileBytes(file), NewMonthFile(stored, std::stoi(c.day)), "the new month");
      EXPECT_EQ(s.FileBytes("horalis1.dat"), key == Key::kF2 ? "08:00\r\n16:00\r\n" : kStartTimes);
    }
  }
}

// A day stored on 31.02. before the save refused it stays as it is: the look-up shows it,
// F2 does not store it again, and F7 empties its slot.
TEST(CalendarDates, ADayStoredBeforeOnADayItsMonthHasNotCanBeDeleted) {
  RecordTexts old;
  old.dayMark = "31";
  old.monthText = "02 ";
  old.arriveTime = "07:30";
  old.leaveTime = "15:45";
  old.remarks[0] = RemarkLine("ALT");
  const std::string february = NewMonthFile(old, 31);
  Scenario s{kToday};
  s.WriteFile("1995.02", february);
  s.StartInMask();
  s.Press(Key::kF1).Type("31").Type("02").Type("1995");
  s.Then([&s] {
    EXPECT_EQ(s.Text(9, 21, 25), "07:30") << "the look-up shows the stored day";
    EXPECT_EQ(s.Text(16, 21, 23), "ALT");
    WipeMessageRow(s);
  });
  s.Press(Key::kF2);
  s.Then([&] {
    EXPECT_EQ(s.Text(21, 6, 55), MessageCells("Datumseingabe ist zu gross !"));
    EXPECT_TRUE(s.FileBytes("1995.02") == february) << "F2 wrote nothing";
  });
  s.Press(Key::kF7).Type("J");
  EXPECT_EQ(s.Run(), std::nullopt);
  RecordTexts emptied;
  emptied.monthText = "02 ";
  emptied.overtimeText = "000:0";
  ExpectSameFile(s.FileBytes("1995.02"), WithSlot(february, 31, emptied), "after F7");
}

}  // namespace
}  // namespace horalis::testing
