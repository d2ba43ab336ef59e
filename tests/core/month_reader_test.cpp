// The month reader as a table: a month file's bytes in, every slot 1-31 out with what it
// held and its record, and the totals of the slots it was told to count.
#include "core/month_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/io_error.h"
#include "day_operations/month_bytes.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

namespace horalis::testing {
namespace {

const std::string kFile = "1995.03";

RecordTexts Day(const std::string& mark, const std::string& status,
                const std::string& password = std::string(kDefaultPassword)) {
  RecordTexts day;
  day.dayMark = mark;
  day.arriveTime = "07:00";
  day.leaveTime = "16:00";
  day.status = status;
  day.password = password;
  return day;
}

// Slot 1 a normal day, 2 a note, 3 a day with a remark under another password, 4 a
// vacation day, 5 an empty slot under another password, every other slot a filler.
std::string March() {
  std::string file = NewMonthFile(FillerOf(Day("##", "0")), 0);
  RecordTexts note = Day("N#", "0");
  note.remarks[0] = RemarkLine("ANRUFEN");
  file = WithSlot(file, 1, Day("01", "0"));
  file = WithSlot(file, 2, note);
  RecordTexts foreign = Day("03", "0", "OTHER");
  foreign.remarks[1] = RemarkLine("GEHEIM");
  file = WithSlot(file, 3, foreign);
  file = WithSlot(file, 4, Day("04", "1"));
  return WithSlot(file, 5, FillerOf(Day("##", "0", "OTHER")));
}

struct SlotSeen {
  SlotContent content;
  bool ownPassword;
  bool evaluated;
  bool timesBlanked;
};

struct Case {
  Evaluation evaluation;
  std::vector<SlotSeen> firstFive;  // slots 1-5; 6-31 are own empty slots, never evaluated
  // Default parameters: 7.20 a day, lunch 0.75, coffee 0.25, minute-exact.
  // Slot 1: 16:00 - 07:00 = 9.00, less 0.75 and 0.25 = 8.00 hours, 0.80 overtime.
  // Slot 3: another password counts nothing; when evaluated, its times and its remark are
  // blanked, so that nothing of it is shown.
  // Slot 4: vacation counts the daily target, 7.20 hours, one vacation day, no working day.
  double hours, overtime, vacation;
  int workingDays;
};

TEST(MonthReader, EverySlotWithWhatItHeld) {
  using enum SlotContent;
  const Case cases[] = {
      {Evaluation::kEveryDay,
       {{kDay, true, true, false},
        {kNote, true, false, false},
        {kDay, false, true, true},
        {kDay, true, true, true},
        {kEmptyDay, false, false, false}},
       8.0 + 7.2,
       0.8,
       1,
       1},
      {Evaluation::kOwnPasswordOnly,
       {{kDay, true, true, false},
        {kNote, true, false, false},
        {kDay, false, false, false},
        {kDay, true, true, true},
        {kEmptyDay, false, false, false}},
       8.0 + 7.2,
       0.8,
       1,
       1},
      {Evaluation::kNone,
       {{kDay, true, false, false},
        {kNote, true, false, false},
        {kDay, false, false, false},
        {kDay, true, false, false},
        {kEmptyDay, false, false, false}},
       0,
       0,
       0,
       0},
  };
  const TemporaryDirectory directory;
  const std::string file = March();
  PutFile(kFile, file);
  const ParameterRecord parameters = DefaultParameters();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.evaluation));
    MonthReader reader(kFile, parameters, c.evaluation);
    Totals totals;
    for (int day = 1; day <= 31; ++day) {
      SCOPED_TRACE(day);
      ASSERT_FALSE(reader.AtEnd());
      const MonthSlot slot = reader.Next(totals);
      const SlotSeen expected = day <= 5 ? c.firstFive[static_cast<std::size_t>(day - 1)]
                                         : SlotSeen{kEmptyDay, true, false, false};
      EXPECT_EQ(slot.day, day);
      EXPECT_EQ(slot.content, expected.content);
      EXPECT_EQ(slot.ownPassword, expected.ownPassword);
      EXPECT_EQ(slot.evaluated, expected.evaluated);
      // The record as stored, but for the times an evaluation blanks.
      std::string stored = SlotBytes(file, day);
      if (expected.timesBlanked) {
        stored.replace(place::kArriveTime.offset, 6, std::string("\x05     ", 6));
        stored.replace(place::kLeaveTime.offset, 6, std::string("\x05     ", 6));
      }
      if (expected.timesBlanked && !expected.ownPassword)
        stored.replace(place::kRemark[1].offset, 53, "\x34" + RemarkLine());
      EXPECT_EQ(std::string(slot.record.bytes.begin(), slot.record.bytes.end()), stored);
    }
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_NEAR(totals.totalHours, c.hours, 1e-9);
    EXPECT_NEAR(totals.totalOvertime, c.overtime, 1e-9);
    EXPECT_EQ(totals.vacationDays, c.vacation);
    EXPECT_EQ(totals.workingDays, c.workingDays);
  }
}

TEST(MonthReader, AFileCutShortIsTheErrorOfAReadPastTheEnd) {
  const TemporaryDirectory directory;
  PutFile(kFile, March().substr(0, 3 * kRecordSize + 10));  // slots 0-2 and a piece of 3
  const ParameterRecord parameters = DefaultParameters();
  MonthReader reader(kFile, parameters, Evaluation::kEveryDay);
  Totals totals;
  EXPECT_EQ(reader.Next(totals).day, 1);
  EXPECT_EQ(reader.Next(totals).day, 2);
  try {
    reader.Next(totals);
    FAIL() << "slot 3 was read";
  } catch (const IoError& error) {
    EXPECT_EQ(error.ErrorNumber(), kErrorReadPastEnd);
  }
}

}  // namespace
}  // namespace horalis::testing
