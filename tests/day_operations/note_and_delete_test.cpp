// F4 (a note) and F7 (deleting a day) through the whole program, checked against the
// bytes of the month file.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "day_script.h"
#include "month_bytes.h"
#include "screen/attributes.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

RecordTexts AsNote(RecordTexts texts, const char* mark = "N#") {
  texts.dayMark = mark;
  return texts;
}

// March 1995 with a saved day in every slot (slot n has day mark n), written under an
// older password.
std::string FullMarch() {
  std::string file;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    RecordTexts texts;
    texts.dayMark = (slot < 10 ? "0" : "") + std::to_string(slot);
    texts.arriveTime = "08:00";
    texts.leaveTime = "16:00";
    texts.status = "1";
    texts.remarks[0] = RemarkLine("TAG " + std::to_string(slot));
    texts.remarks[4] = RemarkLine("ENDE");
    texts.password = "older";
    file += RecordBytes(texts);
  }
  return file;
}

// What F7 and J leave in a slot of March 1995.
RecordTexts EmptiedDay() {
  RecordTexts texts;
  texts.overtimeText = "000:0";
  return texts;
}

TEST(SaveNote, ANoteOnANewMonthThenTheSameDaySaved) {
  Scenario s{kToday};
  s.StartInMask();
  const DayEntry day{.day = "12", .arrival = "0800", .leave = "1630", .remark = "ZAHNARZT"};
  EnterDay(s, day);
  s.Then([&s] { WipeMessageRow(s); });
  s.Press(Key::kF4);
  s.Then([&] {
    ASSERT_TRUE(s.FileExists(kMonthFile));
    ExpectSameFile(s.FileBytes(kMonthFile), NewMonthFile(AsNote(SavedRecord(day)), 12), "after F4");
    EXPECT_EQ(s.FileBytes("horalis1.dat"), kStartTimes) << "F4 leaves the last times alone";
    EXPECT_EQ(s.Text(21, 6, 55), MessageCells("")) << "no message";
    EXPECT_NE(s.Attribute(6, 21), kAttrAlert);
    WipeMessageRow(s);
  });
  s.Press(Key::kF2);
  s.Run();
  const std::string expected =
      WithSavedDay(NewMonthFile(AsNote(SavedRecord(day)), 12), 12, SavedRecord(day));
  ExpectSameFile(s.FileBytes(kMonthFile), expected, "after F2 on the note");
  EXPECT_EQ(s.FileBytes("horalis1.dat"), "08:00\r\n16:30\r\n");
}

TEST(SaveNote, ANoteOnAnExistingMonthLeavesTheLastTimesOfTheSave) {
  Scenario s{kToday};
  s.StartInMask();
  const DayEntry saved{.day = "03", .arrival = "0700", .leave = "1500"};
  const DayEntry note{.day = "12", .arrival = "0915", .leave = "1045", .remark = "ARZT"};
  EnterDay(s, saved);
  s.Press(Key::kF2);
  EnterDay(s, note);
  s.Press(Key::kF4);
  s.Run();
  const std::string expected =
      WithSavedDay(NewMonthFile(SavedRecord(saved), 3), 12, AsNote(SavedRecord(note)));
  ExpectSameFile(s.FileBytes(kMonthFile), expected, "day 3 saved, note on day 12");
  EXPECT_EQ(s.FileBytes("horalis1.dat"), "07:00\r\n15:00\r\n");
}

TEST(SaveNote, StatusCIsRefusedForANoteButTakenForADay) {
  Scenario s{kToday};
  s.StartInMask();
  const DayEntry day{
      .day = "12", .arrival = "0800", .leave = "1200", .status = "C", .remark = "HALBER TAG"};
  EnterDay(s, day);
  s.Then([&s] { WipeMessageRow(s); });
  s.Press(Key::kF4);
  s.Then([&s] {
    EXPECT_EQ(s.Text(21, 6, 55), MessageCells("Falsche Statuseingabe !"));
    EXPECT_EQ(s.Attribute(6, 21), kAttrAlert);
    EXPECT_FALSE(s.FileExists(kMonthFile));
  });
  s.Press(Key::kF2);
  s.Run();
  EXPECT_EQ(s.Text(21, 6, 55), MessageCells("")) << "no message";
  EXPECT_NE(s.Attribute(6, 21), kAttrAlert);
  ExpectSameFile(s.FileBytes(kMonthFile), NewMonthFile(SavedRecord(day), 12), "after F2");
}

TEST(SaveNote, ANoteWithoutRemarksIsAnEmptyDay) {
  Scenario s{kToday};
  s.StartInMask();
  const DayEntry day{.day = "12", .arrival = "0800", .leave = "1630"};
  EnterDay(s, day);
  s.Press(Key::kF4);
  s.Then([&s, &day] {
    ExpectSameFile(s.FileBytes(kMonthFile), NewMonthFile(AsNote(SavedRecord(day), "##"), 12),
                   "after F4");
  });
  // Up from the second remark line to the arrival field: the look-up finds nothing.
  s.Press(Key::kUp).Press(Key::kUp).Press(Key::kUp).Press(Key::kUp);
  s.Run();
  EXPECT_EQ(s.ActiveField(), 4);
  EXPECT_EQ(s.Text(21, 6, 55), MessageCells("An diesem Tag ist nichts gespeichert worden !"));
  EXPECT_EQ(s.FileBytes("horalis1.dat"), kStartTimes);
}

TEST(DeleteDay, TheQuestionWaitsForJOrN) {
  struct Case {
    const char* answer;
    bool deletes;
  } cases[] = {{"J", true}, {"j", true}, {"N", false}, {"n", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Scenario s{kToday};
    s.WriteFile(kMonthFile, FullMarch());
    s.StartInMask().Press(Key::kUp).Type("12").Press(Key::kF7);
    const auto questionStands = [&s] {
      EXPECT_EQ(s.Text(14, 55, 71), "Löschen ?  J/N   ");
      for (int column = 55; column <= 79; ++column) {
        EXPECT_EQ(s.Attribute(column, 14), kAttrAlert) << "column " << column;
      }
      EXPECT_TRUE(s.FileBytes(kMonthFile) == FullMarch()) << "nothing written before J";
    };
    s.Then(questionStands);
    s.Type("x").Press(Key::kEnter).Press(Key::kEsc).Press(Key::kF2).Type("0");
    s.Then(questionStands);
    s.Type(c.answer);
    s.Run();
    const std::string expected = c.deletes ? WithSlot(FullMarch(), 12, EmptiedDay()) : FullMarch();
    ExpectSameFile(s.FileBytes(kMonthFile), expected, "after the answer");
    EXPECT_EQ(s.FileBytes("horalis1.dat"), kStartTimes);
  }
}

TEST(DeleteDay, OnlyDaysZeroToFortyAreDeleted) {
  struct Case {
    const char* day;
    std::optional<int> slot;  // the slot emptied, or nothing
  } cases[] = {
      {"12", 12},
      {"00", 0},
      {"01", 1},
      {"31", 31},
      {"40", 40},
      {" 9", 9},
      {"-1", std::nullopt},
      {"41", std::nullopt},
      {"99", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    Scenario s{kToday};
    s.WriteFile(kMonthFile, FullMarch());
    s.StartInMask().Press(Key::kUp).Type(c.day).Press(Key::kF7).Type("J");
    s.Run();
    const std::string expected =
        c.slot ? WithSlot(FullMarch(), *c.slot, EmptiedDay()) : FullMarch();
    ExpectSameFile(s.FileBytes(kMonthFile), expected, "after F7");
  }
}

// A note into a month file of ten records: the copy slot lies beyond the end, and the
// slots that the write adds before it are filler records of the note, never zero bytes.
TEST(SaveNote, ANoteIntoAShortFileFillsTheSlotsItAdds) {
  const std::string shortFile = FullMarch().substr(0, 10 * kRecordSize);
  const DayEntry noted{.day = "08", .arrival = "0900", .leave = "1000", .remark = "NOTIZ"};
  RecordTexts note = AsNote(SavedRecord(noted));
  note.remarks[4] = RemarkLine("ENDE");  // shown by the look-up of day 8 and kept
  Scenario s{kToday};
  s.WriteFile(kMonthFile, shortFile);
  s.StartInMask();
  EnterDay(s, noted);
  s.Press(Key::kF4);
  EXPECT_EQ(s.Run(), std::nullopt);

  ExpectSameFile(s.FileBytes(kMonthFile),
                 AfterSaveIntoShortFile(shortFile, 8, note, FillerOf(note)), "after F4");
}

TEST(DeleteDay, AMonthWithoutFileStaysWithoutFile) {
  Scenario s{kToday};
  s.StartInMask();
  std::vector<std::string> namesBefore;
  s.Then([&] { namesBefore = s.FileNames(); });
  s.Press(Key::kF7).Type("J");
  s.Run();
  EXPECT_FALSE(s.FileExists(kMonthFile));
  EXPECT_EQ(s.FileNames(), namesBefore);
  EXPECT_EQ(s.Text(21, 6, 55), MessageCells("")) << "no message";
  EXPECT_NE(s.Attribute(6, 21), kAttrAlert);
}

}  // namespace
}  // namespace horalis::testing
