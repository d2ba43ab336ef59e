// F2 through the whole program: the month file and the last-times file it writes, byte by
// byte; what a rejected save shows and leaves alone; F10 with J.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "day_script.h"
#include "month_bytes.h"
#include "screen/attributes.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kOwnerReadWrite = fs::perms::owner_read | fs::perms::owner_write;

// The lists are compared element by element, so the new name has to be sorted into its place.
// `names` is a copy; the caller's list stays as it was.
std::vector<std::string> With(std::vector<std::string> names, const std::string& name) {
  names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

// The cases show two limits of a valid entry: 24:59 is taken, and so is a leave equal to the
// arrival. For status 8 the last times become 00:00 although 0800 and 1630 are typed. The days
// avoid slot 35, so the day and its copy are two different slots.
TEST(SaveDay, TheFirstSaveOfAMonthWritesAllFortyOneSlots) {
  struct Case {
    const char* what;
    DayEntry day;
    int slot;
    const char* lastTimes;
  } cases[] = {
      {"today, with a remark in code page 437",
       {.day = "05", .arrival = "0800", .leave = "1630", .remark = "ÄNDERUNG: ZEILE 1"},
       5,
       "08:00\r\n16:30\r\n"},
      {"an overtime day stores the overtime and 00:00 as last times",
       {.day = "14",
        .arrival = "0800",
        .leave = "1630",
        .status = "8",
        .overtime = "012:5",
        .remark = "ÜBERSTUNDEN"},
       14,
       "00:00\r\n00:00\r\n"},
      {"day \" 7\" goes to slot 7 and is stored as typed",
       {.day = " 7", .arrival = "0715", .leave = "1200", .status = "K"},
       7,
       "07:15\r\n12:00\r\n"},
      {"day 31 with a blank remark line",
       {.day = "31", .arrival = "2459", .leave = "2459", .status = "B"},
       31,
       "24:59\r\n24:59\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.StartInMask();
    std::vector<std::string> namesBefore;
    s.Then([&] { namesBefore = s.FileNames(); });
    EnterDay(s, c.day);
    // The message row is blank before F2, so the check at the end concerns F2 and not the look-up
    // of the day.
    s.Then([&s] { WipeMessageRow(s); });
    s.Press(Key::kF2);
    EXPECT_EQ(s.Run(), std::nullopt);

    ASSERT_TRUE(s.FileExists(kMonthFile)) << s.Dump();
    const std::string file = s.FileBytes(kMonthFile);
    EXPECT_EQ(file.size(), 18491u);
    const RecordTexts saved = SavedRecord(c.day);
    for (int slot = 0; slot < kSlotCount; ++slot) {
      // Two slots hold the day. FillerOf keeps overtime and remarks, so the other 39 slots are
      // expected to repeat those of the saved day.
      const bool holdsTheDay = slot == c.slot || slot == kCopySlotNumber;
      ExpectRecord(SlotBytes(file, slot), holdsTheDay ? saved : FillerOf(saved),
                   "slot " + std::to_string(slot));
    }
    EXPECT_EQ(s.FileBytes("horalis1.dat"), c.lastTimes);
    // Exactly one name is new; horalis1.dat is there from the start and is rewritten.
    EXPECT_EQ(s.FileNames(), With(namesBefore, kMonthFile)) << "no temporary file is left";
    EXPECT_EQ(fs::status(kMonthFile).permissions(), kOwnerReadWrite);
    EXPECT_EQ(fs::status("horalis1.dat").permissions(), kOwnerReadWrite);
    EXPECT_EQ(s.Text(21, 6, 55), MessageCells("")) << "no message";
    EXPECT_NE(s.Attribute(6, 21), kAttrAlert);
  }
}

// Spells the bytes out without RecordBytes, so an error in the tests' own builder cannot hide a
// matching one in the program. Today is 5 March 1995, hence slot 5, and the times are those loaded
// at the start.
TEST(SaveDay, StoredTextsHaveTheirLengthByteAndZeroBytesBehind) {
  Scenario s{kToday};
  s.StartInMask().Press(Key::kF2);  // today as the mask offers it
  s.Run();
  const std::string record = SlotBytes(s.FileBytes(kMonthFile), 5);
  ASSERT_EQ(record.size(), kRecordSize);
  // The literal is split after the length byte because a hex escape takes in the hex digits that
  // follow: "\x0205" would be a single escape. Length byte, 2 characters and 8 zero bytes make the
  // 11 bytes of the place.
  EXPECT_EQ(record.substr(0, 11), std::string("\x02"
                                              "05") +
                                      std::string(8, '\0'));
  EXPECT_EQ(record.substr(11, 11), std::string("\x03"
                                               "03 ") +
                                       std::string(7, '\0'));
  EXPECT_EQ(record.substr(22, 11), std::string("\x04"
                                               "1995") +
                                       std::string(6, '\0'));
  // A time fills its place of 5 characters, so no zero bytes follow and a plain literal can be
  // compared.
  EXPECT_EQ(record.substr(33, 6),
            "\x05"
            "07:00");
  EXPECT_EQ(record.substr(39, 6),
            "\x05"
            "15:12");
  EXPECT_EQ(record.substr(45, 6),
            "\x05"
            "     ");
  // The places follow each other at 53 bytes, one length byte and 52 characters; 0x34 is 52. A
  // blank line is stored as 52 blanks with the full length, not as an empty text.
  for (const std::size_t offset : {51u, 104u, 157u, 210u, 263u}) {
    EXPECT_EQ(record.substr(offset, 53), "\x34" + std::string(52, ' ')) << offset;
  }
  // The last zero is added as a char, since a literal "\0" would add nothing.
  EXPECT_EQ(record.substr(316, 3), std::string("\x01"
                                               "0") +
                                       '\0');
  EXPECT_EQ(record.substr(319, 126), std::string(126, '\0'));
  EXPECT_EQ(record.substr(445, 6), "\x05" + std::string(kDefaultPassword));
}

TEST(SaveDay, OnlyFiftyTwoRemarkCellsAreStored) {
  // The remark rows are read out to column 78; whatever stands behind column 72 is cut.
  Scenario s{kToday};
  s.StartInMask();
  const DayEntry day{.day = "12", .arrival = "0800", .leave = "1630", .remark = "ANFANG"};
  EnterDay(s, day);
  // The cells are set straight on the screen, after the day is typed and before F2 reads the row.
  // Columns 21 to 72 are the 52 that count; the Z cells begin right behind.
  s.Then([&s] {
    for (int column = 73; column <= 78; ++column)
      s.Platform().Screen().Character(column, 16) = 'Z';
    EXPECT_EQ(s.Text(16, 73, 78), "ZZZZZZ");
  });
  s.Press(Key::kF2);
  s.Run();
  ExpectRecord(SlotBytes(s.FileBytes(kMonthFile), 12), SavedRecord(day), "slot 12");
}

TEST(SaveDay, ASecondDayReplacesItsSlotAndTheCopySlot) {
  Scenario s{kToday};
  s.StartInMask();
  const DayEntry twelfth{.day = "12", .arrival = "0800", .leave = "1630", .remark = "ZWÖLF"};
  const DayEntry third{
      .day = "03", .arrival = "0715", .leave = "1345", .status = "4", .remark = "DREI"};
  EnterDay(s, twelfth);
  s.Press(Key::kF2);
  EnterDay(s, third);
  s.Press(Key::kF2);
  s.Run();
  // The fillers are still those of the first save, with the remark of day 12; the second save
  // changes slots 3 and 35.
  const std::string expected =
      WithSavedDay(NewMonthFile(SavedRecord(twelfth), 12), 3, SavedRecord(third));
  ExpectSameFile(s.FileBytes(kMonthFile), expected, "day 12, then day 3");
  EXPECT_EQ(s.FileBytes("horalis1.dat"), "07:15\r\n13:45\r\n");
}

TEST(SaveDay, SavingADayAgainReplacesOnlyItsSlotAndTheCopySlot) {
  Scenario s{kToday};
  s.StartInMask();
  const DayEntry first{.day = "12", .arrival = "0800", .leave = "1630", .remark = "ERSTE"};
  const DayEntry second{
      .day = "12", .arrival = "0930", .leave = "1800", .status = "3", .remark = "ZWEITE"};
  const DayEntry other{.day = "20", .arrival = "0600", .leave = "1400"};
  EnterDay(s, first);
  s.Press(Key::kF2);
  EnterDay(s, other);  // so that slot 35 holds another day before the second save
  s.Press(Key::kF2);
  std::string before;
  s.Then([&] { before = s.FileBytes(kMonthFile); });
  EnterDay(s, second);  // the look-up shows the stored day 12; the typing replaces it
  s.Press(Key::kF2);
  s.Run();
  ASSERT_EQ(before.size(), kFileSize);
  // Starts from the bytes read before the second save of day 12, so day 20 and the fillers must
  // come through unchanged, while slot 35 turns from day 20 to day 12.
  const std::string expected = WithSavedDay(before, 12, SavedRecord(second));
  ExpectSameFile(s.FileBytes(kMonthFile), expected, "day 12 saved again");
  EXPECT_EQ(s.FileBytes("horalis1.dat"), "09:30\r\n18:00\r\n");
}

// A month file shorter than 41 records (copied, or cut short by a crash of another
// program): a save there writes the day's slot and the copy slot, and every slot that the
// write adds beyond the file's end gets the filler a new file has, never zero bytes, which
// every report would list as a day saved under another password.
TEST(SaveDay, SavingIntoAShortFileFillsTheSlotsItAdds) {
  RecordTexts old;  // what the short file holds: a month saved under an older password
  // Remark and password mark what was there before, so old fillers and those the save adds can be
  // told apart.
  old.remarks[0] = RemarkLine("ALT");
  old.password = "older";
  const std::string oldFile = NewMonthFile(old, 2);
  const DayEntry day{.day = "06", .arrival = "0800", .leave = "1630", .remark = "KURZ"};
  const RecordTexts saved = SavedRecord(day);
  struct Case {
    const char* what;
    // Seven records end at byte 3,157, right behind slot 6, so the day replaces the last record.
    // 447 cuts through the password place, which starts at 445: its length byte and first
    // character stay, and the last 4 bytes come from the new filler.
    std::size_t length;  // of the short file
  } cases[] = {
      {"ten records", 10 * kRecordSize},
      {"seven records, the day's slot the last", 7 * kRecordSize},
      {"ten records and 100 bytes of the eleventh", 10 * kRecordSize + 100},
      {"ten records and 447 bytes of the eleventh", 10 * kRecordSize + 447},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string shortFile = oldFile.substr(0, c.length);
    Scenario s{kToday};
    s.WriteFile(kMonthFile, shortFile);
    s.StartInMask();
    EnterDay(s, day);
    s.Press(Key::kF2);
    EXPECT_EQ(s.Run(), std::nullopt);

    // The bytes that were there stay; a record cut short is completed from the filler.
    ExpectSameFile(s.FileBytes(kMonthFile),
                   AfterSaveIntoShortFile(shortFile, 6, saved, FillerOf(saved)), "after F2");
    // 36 records are 16,236 bytes: slots 36 to 40 are not added, unlike in a new month.
    EXPECT_EQ(s.FileBytes(kMonthFile).size(), (kCopySlotNumber + 1) * kRecordSize)
        << "the file ends with the copy slot";
  }
}

// A month file for today cut short before today's slot: the start names it, as a month that
// cannot be read, and the mask stays usable; F2 then fills it up like any short file.
TEST(SaveDay, AShortMonthFileForTodayIsNamedAtTheStartAndFilledUpBySaving) {
  RecordTexts old;
  old.remarks[0] = RemarkLine("ALT");
  const std::string oldFile = NewMonthFile(old, 2);
  const DayEntry day{.day = "17", .arrival = "0800", .leave = "1630", .remark = "HEUTE"};
  const RecordTexts saved = SavedRecord(day);
  const struct {
    const char* what;
    // Slot 17 starts at byte 7,667. The first three lengths end before it, the last one 300 bytes
    // into it.
    std::size_t length;
  } cases[] = {
      {"seven records", 7 * kRecordSize},
      {"100 bytes", 100},
      {"empty", 0},
      {"today's slot cut short", 17 * kRecordSize + 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string shortFile = oldFile.substr(0, c.length);
    Scenario s{CalendarDate{1995, 3, 17}};
    s.WriteFile(kMonthFile, shortFile);
    s.StartInMask().Then([&s] {
      EXPECT_TRUE(s.InMask()) << s.Dump();
      EXPECT_EQ(s.Text(21, 6, 41), "Die Datei 1995.03 ist nicht lesbar !") << s.Dump();
    });
    EnterDay(s, day);
    s.Press(Key::kF2);
    EXPECT_EQ(s.Run(), std::nullopt);
    // What was there before the day's slot stays, a record cut short completed from the
    // filler; fillers up to the day, the day, fillers up to the copy slot, the copy.
    const std::string filler = RecordBytes(FillerOf(saved));
    // Built here and not with AfterSaveIntoShortFile, which needs the day's slot to start inside
    // the file. The 300 bytes in the last case belong to the day's own slot and are dropped, as
    // the new record replaces them.
    std::string expected = shortFile.substr(0, std::min(c.length, 17 * kRecordSize));
    // With 100 bytes the first round adds the filler from byte 100 on, 351 bytes; after that the
    // remainder is 0 and whole fillers follow until slot 17.
    while (expected.size() < 17 * kRecordSize)
      expected += filler.substr(expected.size() % kRecordSize);
    expected += RecordBytes(saved);
    while (expected.size() < kCopySlotNumber * kRecordSize)
      expected += filler;
    expected += RecordBytes(saved);
    ExpectSameFile(s.FileBytes(kMonthFile), expected, "after F2");
  }
}

// Up leads from the month to the day, one to four times Down to year, arrival, leave and status. A
// full field passes on to the next, so 0900 and 0830 land in arrival and leave. Fields not typed
// keep the values of the start, which are valid, so the message belongs to what was typed.
TEST(SaveDay, ARejectedSaveShowsWhyAndWritesNothing) {
  struct Case {
    const char* what;
    std::vector<KeyStep> keys;  // from the month field
    int row;                    // the row of the typed field and what it shows afterwards
    int firstColumn;
    int lastColumn;
    std::string typed;
    std::string message;
  } cases[] = {
      {"day 32", {Key::kUp, std::string("32")}, 5, 21, 22, "32", "Datumseingabe ist zu gross !"},
      {"day 00", {Key::kUp, std::string("00")}, 5, 21, 22, "00", "Datumseingabe ist falsch !"},
      {"month 13", {std::string("13")}, 6, 21, 22, "13", "Monatseingabe ist zu gross !"},
      {"status L",
       {Key::kDown, Key::kDown, Key::kDown, Key::kDown, std::string("L")},
       12,
       21,
       21,
       "L",
       "Falsche Statuseingabe !"},
      {"arrival 08:60",
       {Key::kDown, Key::kDown, std::string("0860")},
       9,
       21,
       25,
       "08:60",
       "Kommtzeit-Minute >59  !"},
      {"leave 08:30 before arrival 09:00",
       {Key::kDown, Key::kDown, std::string("0900"), std::string("0830")},
       10,
       21,
       25,
       "08:30",
       "Kommtzeit > Gehtzeit  !"},
      {"leave 25:00",
       {Key::kDown, Key::kDown, Key::kDown, std::string("2500")},
       10,
       21,
       25,
       "25:00",
       "Gehtzeit-Stunde >24  !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.StartInMask();
    std::vector<std::string> namesBefore;
    s.Then([&] { namesBefore = s.FileNames(); });
    s.Play(c.keys);
    // Clears a message that typing may have left, so the text checked below comes from F2.
    s.Then([&s] { WipeMessageRow(s); });
    s.Press(Key::kF2);
    EXPECT_EQ(s.Run(), std::nullopt);

    EXPECT_EQ(s.Text(21, 6, 55), MessageCells(c.message));
    for (int column = 6; column <= 55; ++column) {
      EXPECT_EQ(s.Attribute(column, 21), kAttrAlert) << "column " << column;
    }
    EXPECT_NE(s.Attribute(5, 21), kAttrAlert);
    EXPECT_NE(s.Attribute(56, 21), kAttrAlert);
    EXPECT_EQ(s.Text(c.row, c.firstColumn, c.lastColumn), c.typed) << "the typed value stays";
    EXPECT_FALSE(s.FileExists(kMonthFile));
    EXPECT_EQ(s.FileNames(), namesBefore);
    EXPECT_EQ(s.FileBytes("horalis1.dat"), kStartTimes);
  }
}

TEST(SaveDay, ARejectedSaveLeavesAnExistingMonthAlone) {
  Scenario s{kToday};
  s.StartInMask();
  EnterDay(s, {.day = "12", .arrival = "0800", .leave = "1630", .remark = "BLEIBT"});
  s.Press(Key::kF2);
  std::string before;
  s.Then([&] { before = s.FileBytes(kMonthFile); });
  // The arrival is later than the leave, the one reason to refuse this entry. Neither the slot of
  // day 13 nor the copy slot may change, and the last times stay those of day 12.
  EnterDay(s, {.day = "13", .arrival = "0900", .leave = "0800", .remark = "FALSCH"});
  s.Press(Key::kF2);
  s.Run();
  EXPECT_EQ(s.Text(21, 6, 55), MessageCells("Kommtzeit > Gehtzeit  !"));
  EXPECT_EQ(s.Attribute(6, 21), kAttrAlert);
  ExpectSameFile(s.FileBytes(kMonthFile), before, "after the rejected save");
  EXPECT_EQ(s.FileBytes("horalis1.dat"), "08:00\r\n16:30\r\n");
}

TEST(SaveDay, F10WithJSavesAValidDayAndEnds) {
  Scenario s{kToday};
  s.StartInMask();
  // The day field passes on to the month when full, so two Down reach the arrival. The leave field
  // is not touched and keeps 15:12 from the start.
  s.Press(Key::kUp).Type("12").Press(Key::kDown).Press(Key::kDown).Type("0815");
  s.Press(Key::kF10).Type("j");
  EXPECT_EQ(s.Run(), 0);
  EXPECT_TRUE(s.Platform().ScriptUsedUp());
  ASSERT_TRUE(s.FileExists(kMonthFile));
  RecordTexts saved;
  saved.dayMark = "12";
  saved.arriveTime = "08:15";
  saved.leaveTime = "15:12";
  ExpectSameFile(s.FileBytes(kMonthFile), NewMonthFile(saved, 12), "saved by F10");
  EXPECT_EQ(s.FileBytes("horalis1.dat"), "08:15\r\n15:12\r\n");
}

TEST(SaveDay, F10WithJAndAnInvalidDayStartsTheMaskAfresh) {
  Scenario s{kToday};
  s.StartInMask();
  std::vector<std::string> namesBefore;
  s.Then([&] { namesBefore = s.FileNames(); });
  s.Press(Key::kUp).Type("32").Press(Key::kDown).Press(Key::kDown).Type("0815");
  s.Press(Key::kF10).Type("j");
  // A refused save under F10 does not end the program but throws the typed entry away: 32 and
  // 08:15 are gone from the mask, and the month field, number 2, is active again.
  s.Then([&s, &namesBefore] {
    EXPECT_EQ(s.Text(5, 21, 22), "05") << "today's date again";
    EXPECT_EQ(s.Text(6, 21, 22), "03");
    EXPECT_EQ(s.Text(7, 21, 24), "1995");
    EXPECT_EQ(s.Text(9, 21, 25), "07:00") << "the times loaded at start";
    EXPECT_EQ(s.Text(10, 21, 25), "15:12");
    EXPECT_EQ(s.ActiveField(), 2);
    EXPECT_FALSE(s.FileExists(kMonthFile));
    EXPECT_EQ(s.FileNames(), namesBefore);
    EXPECT_EQ(s.FileBytes("horalis1.dat"), kStartTimes);
  });
  // A second F10, answered with n, ends the program without saving. The script can be used up only
  // if the first j did not end it.
  s.Press(Key::kF10).Type("n");
  EXPECT_EQ(s.Run(), 0);
  EXPECT_TRUE(s.Platform().ScriptUsedUp()) << "the rejected save did not end the program";
  EXPECT_FALSE(s.FileExists(kMonthFile));
}

}  // namespace
}  // namespace horalis::testing
