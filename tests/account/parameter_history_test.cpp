// The parameter history horalis.hst: its bytes, the entry in force on a day, the stores of
// the parameter screen and the move of the latest entry back.
#include "account/parameter_history.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/io_error.h"
#include "core/parameter_file.h"
#include "support/calendar_date_printer.h"
#include "support/file_bytes.h"
#include "support/parameter_records.h"
#include "support/temporary_directory.h"

namespace horalis {
namespace {

using testing::WithHours;

// An entry's bytes as the file holds them: the date's ten characters, then the record.
std::string EntryBytes(const std::string& date, const ParameterRecord& record) {
  const ParameterRecordBytes bytes = EncodeParameterRecord(record);
  return date + std::string(bytes.begin(), bytes.end());
}

struct DatedHours {
  CalendarDate effective;
  std::string hours;
};

void ExpectEntries(const ParameterHistory& history, const std::vector<DatedHours>& expected) {
  const std::vector<HistoryEntry> entries = history.Entries();
  ASSERT_EQ(entries.size(), expected.size());
  for (std::size_t n = 0; n < expected.size(); ++n) {
    SCOPED_TRACE(::testing::Message() << "entry " << n + 1);
    EXPECT_EQ(entries[n].effective, expected[n].effective);
    EXPECT_EQ(entries[n].record, WithHours(expected[n].hours));
  }
}

std::vector<int> DamagedNumbers(const ParameterHistory& history) {
  std::vector<int> numbers;
  for (const DamagedLine& damaged : history.Damaged()) {
    EXPECT_EQ(damaged.file, "horalis.hst");
    EXPECT_EQ(damaged.text, "");
    numbers.push_back(damaged.number);
  }
  return numbers;
}

TEST(ParameterHistory, DecodeAndEncodeKeepEveryByte) {
  const std::string shortTail = "2024-09-01" + std::string(100, 'x');
  const std::string bytes = EntryBytes("0001-01-01", WithHours("1.00")) +
                            EntryBytes("2024-13-01", WithHours("2.00")) +  // 2: no date
                            EntryBytes("2024-07-01", WithHours("3.00")) +
                            EntryBytes("2024-07-01", WithHours("4.00")) +  // 4: not later
                            EntryBytes("2024-03-01", WithHours("5.00")) +  // 5: earlier
                            EntryBytes("2024-08-01", WithHours("6.00")) + shortTail;  // 7: short
  const ParameterHistory history = ParameterHistory::Decode(bytes);
  ExpectEntries(history, {{{1, 1, 1}, "1.00"}, {{2024, 7, 1}, "3.00"}, {{2024, 8, 1}, "6.00"}});
  EXPECT_EQ(DamagedNumbers(history), (std::vector<int>{2, 4, 5, 7}));
  EXPECT_TRUE(history.Encode() == bytes);
}

TEST(ParameterHistory, DatesThatDoNotRead) {
  const std::vector<std::string> dates = {"2024-02-30", "2024-7-01 ", "2024/07/01",
                                          "0000-01-01", " 2024-07-1", std::string(10, '\0'),
                                          "20240701xx"};
  for (const std::string& date : dates) {
    SCOPED_TRACE("date \"" + date + "\"");
    const std::string bytes =
        EntryBytes("2024-01-01", WithHours("1.00")) + EntryBytes(date, WithHours("2.00"));
    const ParameterHistory history = ParameterHistory::Decode(bytes);
    ExpectEntries(history, {{{2024, 1, 1}, "1.00"}});
    EXPECT_EQ(DamagedNumbers(history), (std::vector<int>{2}));
    EXPECT_TRUE(history.Encode() == bytes);
  }
}

TEST(ParameterHistory, NothingReadable) {
  for (const std::string& bytes : {std::string(), std::string(kHistoryEntryBytes - 1, 'x')}) {
    const ParameterHistory history = ParameterHistory::Decode(bytes);
    EXPECT_TRUE(history.Entries().empty());
    EXPECT_EQ(history.InForceOn({2024, 1, 1}), nullptr);
    EXPECT_EQ(history.EarliestMoveFor(), std::nullopt);
    EXPECT_TRUE(history.Encode() == bytes);
  }
}

TEST(ParameterHistory, InForceOnADay) {
  // A first entry that does not read takes no part.
  const ParameterHistory history = ParameterHistory::Decode(
      std::string(kHistoryEntryBytes, 'x') + EntryBytes("2024-03-01", WithHours("1.00")) +
      EntryBytes("2024-07-01", WithHours("2.00")));
  const struct {
    CalendarDate day;
    std::string hours;
  } cases[] = {
      {{2020, 5, 5}, "1.00"},   // before every entry: the first
      {{2024, 3, 1}, "1.00"},   // its first day
      {{2024, 6, 30}, "1.00"},  // its last day
      {{2024, 7, 1}, "2.00"},   // the next one's first day
      {{9999, 12, 31}, "2.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(IsoText(c.day));
    const ParameterRecord* inForce = history.InForceOn(c.day);
    ASSERT_NE(inForce, nullptr);
    EXPECT_EQ(*inForce, WithHours(c.hours));
  }
}

TEST(ParameterHistory, StoreOnTheSameDayReplaces) {
  ParameterHistory history = ParameterHistory::Starting(WithHours("1.00"));
  history.Store({2024, 7, 1}, WithHours("2.00"));
  history.Store({2024, 7, 1}, WithHours("3.00"));
  ExpectEntries(history, {{{1, 1, 1}, "1.00"}, {{2024, 7, 1}, "3.00"}});
  EXPECT_TRUE(history.Encode() == EntryBytes("0001-01-01", WithHours("1.00")) +
                                      EntryBytes("2024-07-01", WithHours("3.00")));
}

TEST(ParameterHistory, StoreAddsInDateOrder) {
  ParameterHistory history = ParameterHistory::Starting(WithHours("1.00"));
  EXPECT_EQ(history.Store({2024, 7, 1}, WithHours("2.00")), (CalendarDate{2024, 7, 1}));
  EXPECT_EQ(history.Store({2025, 1, 1}, WithHours("4.00")), (CalendarDate{2025, 1, 1}));
  ExpectEntries(history, {{{1, 1, 1}, "1.00"}, {{2024, 7, 1}, "2.00"}, {{2025, 1, 1}, "4.00"}});
}

// A clock set back stands before the latest change: a store then takes the latest entry's
// place, so that the latest entry is always the record the parameter file holds. Put in
// its place by date, it would leave the later entry in force from that date on.
TEST(ParameterHistory, StoreWithTheClockSetBackTakesTheLatestEntrysDate) {
  struct Case {
    const char* what;
    CalendarDate today;
    const char* hours;
    CalendarDate effective;
    std::vector<DatedHours> entries;
  } cases[] = {
      {"a new record",
       {2024, 3, 1},
       "3.00",
       {2024, 7, 1},
       {{{1, 1, 1}, "1.00"}, {{2024, 7, 1}, "3.00"}}},
      {"the record in force on the earlier day",
       {2024, 3, 1},
       "1.00",
       {2024, 7, 1},
       {{{1, 1, 1}, "1.00"}, {{2024, 7, 1}, "1.00"}}},
      {"the latest record, which changes nothing",
       {2024, 3, 1},
       "2.00",
       {2024, 7, 1},
       {{{1, 1, 1}, "1.00"}, {{2024, 7, 1}, "2.00"}}},
      {"the day before the latest change",
       {2024, 6, 30},
       "3.00",
       {2024, 7, 1},
       {{{1, 1, 1}, "1.00"}, {{2024, 7, 1}, "3.00"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParameterHistory history = ParameterHistory::Starting(WithHours("1.00"));
    history.Store({2024, 7, 1}, WithHours("2.00"));
    EXPECT_EQ(history.Store(c.today, WithHours(c.hours)), c.effective);
    ExpectEntries(history, c.entries);
    EXPECT_EQ(history.Entries().back().record, WithHours(c.hours));
  }
}

TEST(ParameterHistory, StoreOfTheRecordInForceAddsNothing) {
  ParameterHistory history = ParameterHistory::Starting(WithHours("1.00"));
  history.Store({2024, 7, 1}, WithHours("1.00"));
  ExpectEntries(history, {{{1, 1, 1}, "1.00"}});
  history.Store({2024, 7, 1}, WithHours("2.00"));
  history.Store({2024, 8, 1}, WithHours("2.00"));  // in force since 01.07.
  ExpectEntries(history, {{{1, 1, 1}, "1.00"}, {{2024, 7, 1}, "2.00"}});
}

TEST(ParameterHistory, StoreKeepsDamagedPiecesWhereTheyWere) {
  const std::string first = EntryBytes("2024-01-01", WithHours("1.00"));
  const std::string damaged = EntryBytes("2023-06-01", WithHours("9.00"));  // not later
  const std::string second = EntryBytes("2024-03-01", WithHours("2.00"));
  const std::string tail = "2024-";
  ParameterHistory history = ParameterHistory::Decode(first + damaged + second + tail);
  history.Store({2024, 7, 1}, WithHours("3.00"));
  // The new entry follows the last one before it; the short tail stays at the end.
  const std::string bytes =
      first + damaged + second + EntryBytes("2024-07-01", WithHours("3.00")) + tail;
  EXPECT_TRUE(history.Encode() == bytes);
  const ParameterHistory again = ParameterHistory::Decode(history.Encode());
  ExpectEntries(again, {{{2024, 1, 1}, "1.00"}, {{2024, 3, 1}, "2.00"}, {{2024, 7, 1}, "3.00"}});
  EXPECT_EQ(DamagedNumbers(again), (std::vector<int>{2, 5}));
}

TEST(ParameterHistory, MoveLatestBackWithinItsLimits) {
  ParameterHistory single = ParameterHistory::Starting(WithHours("1.00"));
  EXPECT_EQ(single.EarliestMoveFor(), std::nullopt);
  EXPECT_FALSE(single.MoveLatestBack({1, 1, 1}));

  ParameterHistory history = ParameterHistory::Decode(EntryBytes("2024-03-01", WithHours("1.00")) +
                                                      EntryBytes("2024-07-01", WithHours("2.00")));
  EXPECT_EQ(history.EarliestMoveFor(), (CalendarDate{2024, 3, 2}));
  for (const CalendarDate refused : {CalendarDate{2024, 3, 1},    // the entry before's day
                                     CalendarDate{2024, 2, 1},    // before it
                                     CalendarDate{2024, 7, 1},    // its own day
                                     CalendarDate{2024, 8, 1},    // later
                                     CalendarDate{2024, 6, 31}})  // no day
    EXPECT_FALSE(history.MoveLatestBack(refused)) << IsoText(refused);
  ExpectEntries(history, {{{2024, 3, 1}, "1.00"}, {{2024, 7, 1}, "2.00"}});

  EXPECT_TRUE(history.MoveLatestBack({2024, 3, 2}));
  ExpectEntries(history, {{{2024, 3, 1}, "1.00"}, {{2024, 3, 2}, "2.00"}});
  EXPECT_TRUE(history.Encode() == EntryBytes("2024-03-01", WithHours("1.00")) +
                                      EntryBytes("2024-03-02", WithHours("2.00")));
  // Now on the day after the one before: it cannot move any further.
  EXPECT_EQ(history.EarliestMoveFor(), std::nullopt);
  EXPECT_FALSE(history.MoveLatestBack({2024, 3, 1}));
}

TEST(ParameterHistory, MoveBackLeavesADamagedEntryBehindItDamaged) {
  // The third entry is damaged because it is not later than the second. Were the second
  // moved back before 01.05., the third would read as a later entry when the file is read
  // again, and take part in the account.
  ParameterHistory history = ParameterHistory::Decode(EntryBytes("2024-01-01", WithHours("1.00")) +
                                                      EntryBytes("2024-07-01", WithHours("2.00")) +
                                                      EntryBytes("2024-05-01", WithHours("9.00")));
  EXPECT_EQ(history.EarliestMoveFor(), (CalendarDate{2024, 5, 1}));
  EXPECT_FALSE(history.MoveLatestBack({2024, 4, 30}));
  EXPECT_TRUE(history.MoveLatestBack({2024, 5, 1}));
  const ParameterHistory again = ParameterHistory::Decode(history.Encode());
  ExpectEntries(again, {{{2024, 1, 1}, "1.00"}, {{2024, 5, 1}, "2.00"}});
  EXPECT_EQ(DamagedNumbers(again), (std::vector<int>{3}));
}

// An entry whose record holds bytes behind its texts, where a record written on DOS may
// hold what was in memory there: they are no part of the record, and the entry is written
// back with them until the program changes it.
TEST(ParameterHistory, BytesBehindTheTextsStayUntilTheEntryChanges) {
  std::string filled = EntryBytes("2024-03-01", WithHours("1.00"));
  filled[kHistoryDateBytes + 1 + 10] = 'Z';  // behind the hours' four characters
  filled[kHistoryEntryBytes - 1] = '\x7f';   // behind the last slot's text
  const std::string first = EntryBytes("2024-01-01", WithHours("9.00"));
  const std::string bytes = first + filled;
  std::string moved = bytes;
  moved.replace(kHistoryEntryBytes, kHistoryDateBytes, "2024-02-01");
  const struct {
    const char* what;
    void (*change)(ParameterHistory&);
    std::string expected;
  } cases[] = {
      {"read and written", [](ParameterHistory&) {}, bytes},
      {"a store of another day",
       [](ParameterHistory& h) {
         h.Store({2024, 9, 1}, WithHours("3.00"));
       },
       bytes + EntryBytes("2024-09-01", WithHours("3.00"))},
      {"a store of what is in force",
       [](ParameterHistory& h) {
         h.Store({2024, 5, 1}, WithHours("1.00"));
       },
       bytes},
      {"the entry moved back: its date alone changes",
       [](ParameterHistory& h) {
         ASSERT_TRUE(h.MoveLatestBack({2024, 2, 1}));
       },
       moved},
      {"the entry stored anew on its day: written as the program writes a record",
       [](ParameterHistory& h) {
         h.Store({2024, 3, 1}, WithHours("2.00"));
       },
       first + EntryBytes("2024-03-01", WithHours("2.00"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ParameterHistory history = ParameterHistory::Decode(bytes);
    c.change(history);
    EXPECT_TRUE(history.Encode() == c.expected);
  }
}

class HistoryFile : public ::testing::Test {
 protected:
  static unsigned ModeOf(std::string_view name) {
    struct stat info {};
    EXPECT_EQ(::stat(std::string(name).c_str(), &info), 0) << name;
    return info.st_mode & 07777;
  }

 private:
  testing::TemporaryDirectory directory_;
};

TEST_F(HistoryFile, StoreParametersWritesBothFiles) {
  WriteParameterFile(WithHours("1.00"));
  // No history yet: it begins with the record in force until now, from 0001-01-01.
  StoreParameters(WithHours("1.00"), WithHours("2.00"), {2024, 7, 1});
  EXPECT_EQ(testing::BytesOf(std::string(kParameterFileName)),
            ParameterFileBytes(WithHours("2.00")));
  const std::string history =
      EntryBytes("0001-01-01", WithHours("1.00")) + EntryBytes("2024-07-01", WithHours("2.00"));
  EXPECT_TRUE(testing::BytesOf(std::string(kParameterHistoryFileName)) == history);
  EXPECT_EQ(ModeOf(kParameterFileName), 0600u);
  EXPECT_EQ(ModeOf(kParameterHistoryFileName), 0600u);

  // The same day again replaces its entry; the record before is the history's now.
  StoreParameters(WithHours("2.00"), WithHours("3.00"), {2024, 7, 1});
  EXPECT_TRUE(testing::BytesOf(std::string(kParameterHistoryFileName)) ==
              EntryBytes("0001-01-01", WithHours("1.00")) +
                  EntryBytes("2024-07-01", WithHours("3.00")));
  // A store that changes nothing adds nothing.
  StoreParameters(WithHours("3.00"), WithHours("3.00"), {2024, 8, 1});
  EXPECT_TRUE(testing::BytesOf(std::string(kParameterHistoryFileName)) ==
              EntryBytes("0001-01-01", WithHours("1.00")) +
                  EntryBytes("2024-07-01", WithHours("3.00")));
  EXPECT_EQ(ReadParameterFile(), WithHours("3.00"));
}

TEST_F(HistoryFile, AStoreOfUnchangedParametersStillBeginsTheHistory) {
  WriteParameterFile(WithHours("1.00"));
  StoreParameters(WithHours("1.00"), WithHours("1.00"), {2024, 7, 1});
  EXPECT_TRUE(testing::BytesOf(std::string(kParameterHistoryFileName)) ==
              EntryBytes("0001-01-01", WithHours("1.00")));
}

TEST_F(HistoryFile, StoreParametersKeepsDamagedEntries) {
  WriteParameterFile(WithHours("1.00"));
  const std::string damaged = std::string(kHistoryEntryBytes, 'x');
  const std::string before = EntryBytes("0001-01-01", WithHours("1.00")) + damaged;
  testing::PutFile(std::string(kParameterHistoryFileName), before);
  StoreParameters(WithHours("1.00"), WithHours("2.00"), {2024, 7, 1});
  EXPECT_TRUE(testing::BytesOf(std::string(kParameterHistoryFileName)) ==
              EntryBytes("0001-01-01", WithHours("1.00")) +
                  EntryBytes("2024-07-01", WithHours("2.00")) + damaged);
}

TEST_F(HistoryFile, WithoutTheParameterFileNothingIsWritten) {
  try {
    StoreParameters(WithHours("1.00"), WithHours("2.00"), {2024, 7, 1});
    FAIL() << "expected an IoError";
  } catch (const IoError& error) {
    EXPECT_EQ(error.ErrorNumber(), ENOENT);
  }
  EXPECT_EQ(testing::BytesOf(std::string(kParameterFileName)), std::nullopt);
  EXPECT_EQ(testing::BytesOf(std::string(kParameterHistoryFileName)), std::nullopt);
}

TEST_F(HistoryFile, ReadAndLoad) {
  EXPECT_FALSE(ReadParameterHistory().has_value());
  // Without a file: the history of the record in force.
  ExpectEntries(LoadParameterHistory(WithHours("1.00")), {{{1, 1, 1}, "1.00"}});
  ParameterHistory history = ParameterHistory::Starting(WithHours("1.00"));
  history.Store({2024, 7, 1}, WithHours("2.00"));
  WriteParameterHistory(history);
  EXPECT_EQ(ModeOf(kParameterHistoryFileName), 0600u);
  ExpectEntries(LoadParameterHistory(WithHours("5.00")),
                {{{1, 1, 1}, "1.00"}, {{2024, 7, 1}, "2.00"}});
  const std::optional<ParameterHistory> read = ReadParameterHistory();
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(read->Encode() == history.Encode());
}

}  // namespace
}  // namespace horalis
