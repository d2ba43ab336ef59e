// The day operations of the core as tables: the files before, the day as typed, and what
// comes back and what the files hold afterwards, byte for byte after the record layout
// (built by the test's own layout code, not the core's).
#include "core/stored_day.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/last_times_file.h"
#include "day_operations/month_bytes.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

namespace horalis::testing {
namespace {

// Has to agree with the year and month that Typed enters, as the core works out the name from the
// entry. It is a relative name, so it refers to the current directory, and the expected message
// "Die Datei 1995.03 ist nicht lesbar !" spells it out once more.
const std::string kFile = "1995.03";
// Goes both into the core's calls and into the record Stored expects; with two different values
// every comparison of saved bytes would fail.
const std::string kPassword{kDefaultPassword};

using Change = std::function<void(MaskEntry&)>;

// 12 March 1995, 07:30 to 16:10, a normal day with one remark line; `change` makes a case
// of it.
MaskEntry Typed(const Change& change = nullptr) {
  // A new entry for each call, so a change made for one case cannot leak into the next.
  MaskEntry entry;
  entry.dayText = "12";
  entry.monthText = "03 ";
  entry.yearText = "1995";
  entry.arrival = "07:30";
  entry.leave = "16:10";
  entry.status = "0";
  entry.overtime = "     ";
  // Blanks every line first; the one remark is set afterwards, as this loop would wipe it out
  // again.
  for (std::string& remark : entry.remarks)
    remark = RemarkLine();
  entry.remarks[0] = RemarkLine("KUNDE MEIER");
  // Runs last so that a case can override any of the texts above. A nullptr in a table row becomes
  // an empty std::function, and calling that would throw std::bad_function_call, hence the test.
  if (change) change(entry);
  return entry;
}

// The record a save makes of the entry: every text as typed, under the password.
RecordTexts Stored(const MaskEntry& entry, std::string dayMark) {
  // Fields not set below keep the defaults of RecordTexts. The day mark comes in as a parameter
  // because the typed day does not settle it: for day 12 it is "12" for a day, "N#" for a note
  // with a remark and "##" for a note without one.
  RecordTexts texts;
  texts.dayMark = std::move(dayMark);
  texts.monthText = entry.monthText;
  texts.yearText = entry.yearText;
  texts.arriveTime = entry.arrival;
  texts.leaveTime = entry.leave;
  texts.overtimeText = entry.overtime;
  for (std::size_t line = 0; line < 5; ++line)
    texts.remarks[line] = entry.remarks[line];
  texts.status = entry.status;
  texts.password = kPassword;
  return texts;
}

// A month saved earlier: a day on the 2nd, so that its fillers carry that day's texts.
RecordTexts EarlierDay() {
  // Month, year and password stay at the defaults of RecordTexts. The times and the remark differ
  // from those of Typed, so old fillers and the fillers of a new save can be told apart in the
  // bytes.
  RecordTexts day;
  day.dayMark = "02";
  day.arriveTime = "08:00";
  day.leaveTime = "17:00";
  day.remarks[0] = RemarkLine("ALT");
  return day;
}
const std::string kEarlierMonth = NewMonthFile(EarlierDay(), 2);

// The earlier month with bytes in the reserved part of slots 12 and 13, as a file written
// elsewhere may have them.
std::string WithReservedBytes() {
  // Works on a copy; the shared month stays unchanged for the other cases.
  std::string file = kEarlierMonth;
  // Slot n starts at byte n * kRecordSize, because slot 0 exists although no day uses it. Day 12
  // is therefore found at 12 records from the start, without subtracting one.
  file[12 * kRecordSize + place::kReservedFirst] = 'X';
  file[13 * kRecordSize + place::kReservedLast] = 'Y';
  return file;
}

// Counts from slot 0: 10 records are slots 0 to 9, 12 records end just before day 12, and 32
// records end with day 31.
std::string FirstRecords(const std::string& file, int records) {
  return file.substr(0, static_cast<std::size_t>(records) * kRecordSize);
}

// What a save of `w` into `slot` makes of a file that ends before the slot: a last record
// cut short completed from the filler, fillers up to the slot, the day, fillers up to the
// copy slot and the day again.
std::string SavedBeyondTheEnd(std::string file, int slot, const RecordTexts& w) {
  // The fillers are made from the day being saved, not from those already in the file, so a file
  // completed this way holds two kinds of filler.
  const std::string filler = RecordBytes(FillerOf(w));
  const std::string record = RecordBytes(w);
  // With 10 whole records and 100 bytes, the filler's bytes from 100 on are added: the eleventh
  // record keeps its 100 old bytes and ends on a record boundary. Without the condition, a file
  // ending exactly at the slot would get a whole extra filler and the day would land one slot too
  // late.
  if (file.size() % kRecordSize != 0) file += filler.substr(file.size() % kRecordSize);
  // From 10 records on, fillers go into slots 10 and 11 and the day into 12. The second loop fills
  // 13 to 34, and the copy in slot 35 ends the file at 36 records. The file must not reach beyond
  // the slot beforehand, since this function only appends.
  while (file.size() < static_cast<std::size_t>(slot) * kRecordSize)
    file += filler;
  file += record;
  while (file.size() < static_cast<std::size_t>(kCopySlotNumber) * kRecordSize)
    file += filler;
  return file + record;
}

// The rows are filled in by position, so a new field belongs at the end or in every row. A row
// with a rejection leaves the day mark empty and the last function null, as the test skips both
// for it.
struct SaveCase {
  const char* what;
  Change change;  // what differs from Typed()
  DayKind kind;
  std::optional<std::string> before;  // the month file, nothing: there is none
  std::optional<std::string> rejection;
  std::string dayMark;  // of the record written
  // The month file afterwards, from the record written; empty: as before.
  std::function<std::string(const RecordTexts& written)> after;
};

// For each row the files are laid out, the entry is saved, and the returned record, the month file
// and the last-times file are compared with what the test's own layout code builds.
TEST(SaveEntry, FilesBeforeAndAfter) {
  const SaveCase cases[] = {
      {"a day into a new month: fillers of the day, the day in its slot and slot 35", nullptr,
       DayKind::kDay, std::nullopt, std::nullopt, "12",
       [](const RecordTexts& w) { return NewMonthFile(w, 12); }},
      {"a day into a month saved before: its slot and slot 35, every other slot as it was", nullptr,
       DayKind::kDay, kEarlierMonth, std::nullopt, "12",
       [](const RecordTexts& w) { return WithSlot(WithSlot(kEarlierMonth, 12, w), 35, w); }},
      {"the record written is the entry alone: reserved bytes of the old slot are gone, those "
       "of the next slot stay",
       nullptr, DayKind::kDay, WithReservedBytes(), std::nullopt, "12",
       [](const RecordTexts& w) { return WithSlot(WithSlot(WithReservedBytes(), 12, w), 35, w); }},
      {"a day into a month cut short after 10 slots: it grows by the day's fillers to slot 35",
       nullptr, DayKind::kDay, FirstRecords(kEarlierMonth, 10), std::nullopt, "12",
       [](const RecordTexts& w) {
         return SavedBeyondTheEnd(FirstRecords(kEarlierMonth, 10), 12, w);
       }},
      {"a last record cut short is completed from the filler", nullptr, DayKind::kDay,
       kEarlierMonth.substr(0, 10 * kRecordSize + 100), std::nullopt, "12",
       [](const RecordTexts& w) {
         return SavedBeyondTheEnd(kEarlierMonth.substr(0, 10 * kRecordSize + 100), 12, w);
       }},
      {"a note with a remark is marked N#", nullptr, DayKind::kNote, kEarlierMonth, std::nullopt,
       "N#", [](const RecordTexts& w) { return WithSlot(WithSlot(kEarlierMonth, 12, w), 35, w); }},
      {"a note without any remark is an empty day, ##",
       [](MaskEntry& e) { e.remarks[0] = RemarkLine(); }, DayKind::kNote, std::nullopt,
       std::nullopt, "##", [](const RecordTexts& w) { return NewMonthFile(w, 12); }},
      {"a note of status 7", [](MaskEntry& e) { e.status = "7"; }, DayKind::kNote, std::nullopt,
       std::nullopt, "N#", [](const RecordTexts& w) { return NewMonthFile(w, 12); }},
      {"a note takes no status of the legend's right column", [](MaskEntry& e) { e.status = "C"; },
       DayKind::kNote, kEarlierMonth, "Falsche Statuseingabe !", "", nullptr},
      {"a day of status C", [](MaskEntry& e) { e.status = "C"; }, DayKind::kDay, std::nullopt,
       std::nullopt, "12", [](const RecordTexts& w) { return NewMonthFile(w, 12); }},
      {"a rejected day writes nothing", [](MaskEntry& e) { e.leave = "06:59"; }, DayKind::kDay,
       kEarlierMonth, "Kommtzeit > Gehtzeit  !", "", nullptr},
      {"a rejected day creates no file", [](MaskEntry& e) { e.dayText = "32"; }, DayKind::kDay,
       std::nullopt, "Datumseingabe ist zu gross !", "", nullptr},
      {"a year that names another directory is rejected", [](MaskEntry& e) { e.yearText = "../x"; },
       DayKind::kDay, std::nullopt, "Jahreseingabe ist falsch !", "", nullptr},
      {"direct overtime and the month's third character are stored as typed",
       [](MaskEntry& e) {
         e.status = "8";
         e.overtime = "002:5";
         // The result is still expected in 1995.03, so the third character of the month goes into
         // the record but not into the file name.
         e.monthText = "03X";
       },
       DayKind::kDay, std::nullopt, std::nullopt, "12",
       [](const RecordTexts& w) { return NewMonthFile(w, 12); }},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Has to come before the files are written, and being local to the loop body it gives each row
    // a directory of its own, so that a month saved by one row is not found by the next.
    const TemporaryDirectory directory;
    if (c.before) PutFile(kFile, *c.before);
    const MaskEntry entry = Typed(c.change);

    const SaveResult result = SaveEntry(entry, kPassword, c.kind);

    EXPECT_EQ(result.rejection, c.rejection);
    const std::optional<std::string> lastTimes = BytesOf(std::string(kLastTimesFileName));
    if (c.rejection) {
      // Covers both kinds of rejected row: the same bytes where there was a file, and still no
      // file where there was none, since two empty optionals compare equal.
      EXPECT_TRUE(BytesOf(kFile) == c.before) << "the month file is not as before";
      EXPECT_EQ(lastTimes, std::nullopt);
      continue;
    }
    const RecordTexts written = Stored(entry, c.dayMark);
    EXPECT_EQ(std::string(result.record.bytes.begin(), result.record.bytes.end()),
              RecordBytes(written));
    // A missing file is compared as an empty one, so it is reported as a difference instead of
    // throwing on access.
    ExpectSameFile(BytesOf(kFile).value_or(""), c.after(written), "the month file");
    if (c.kind == DayKind::kDay) {
      // For the entry as typed this is "07:30\r\n16:10\r\n": arrival first, and a line end after
      // the second time too.
      EXPECT_EQ(lastTimes, entry.arrival + "\r\n" + entry.leave + "\r\n");
    } else {
      EXPECT_EQ(lastTimes, std::nullopt) << "a note leaves the last-times file alone";
    }
  }
}

struct LookUpCase {
  const char* what;
  Change change;
  // A function and not the bytes of a file, because one case needs a directory under the month
  // file's name.
  std::function<void()> before;  // makes the files
  LookUpOutcome outcome;
  std::string message;
  std::optional<RecordTexts> record;  // nothing: the record comes back zero
};

RecordTexts NoteOnTwelfth(const std::string& remark) {
  RecordTexts note;
  note.dayMark = "N#";
  note.status = "5";
  // The remark stands in the third line, the first two being blank, so a look-up that checked only
  // the first line would miss that the note has text.
  note.remarks[2] = RemarkLine(remark);
  return note;
}

TEST(LookUpEntry, FilesAndOutcomes) {
  RecordTexts twelfth = EarlierDay();
  twelfth.dayMark = "12";
  const LookUpCase cases[] = {
      {"a day is shown as stored", nullptr,
       [&] { PutFile(kFile, WithSlot(kEarlierMonth, 12, twelfth)); }, LookUpOutcome::kStored, "",
       twelfth},
      {"a note is shown and said", nullptr,
       [] { PutFile(kFile, WithSlot(kEarlierMonth, 12, NoteOnTwelfth("ANRUFEN"))); },
       LookUpOutcome::kStored, "An diesem Tag wurde eine Notiz gespeichert !",
       NoteOnTwelfth("ANRUFEN")},
      {"an N# without any remark (written elsewhere) is shown without a word", nullptr,
       [] { PutFile(kFile, WithSlot(kEarlierMonth, 12, NoteOnTwelfth(""))); },
       LookUpOutcome::kStored, "", NoteOnTwelfth("")},
      {"an empty slot: its filler comes back", nullptr, [] { PutFile(kFile, kEarlierMonth); },
       LookUpOutcome::kEmptyDay, "An diesem Tag ist nichts gespeichert worden !",
       FillerOf(EarlierDay())},
      {"no month file", nullptr, [] {}, LookUpOutcome::kMissing,
       "Diese Datei ist nicht gespeichert !", std::nullopt},
      {"a month file that cannot be read (a directory)", nullptr,
       [] { std::filesystem::create_directory(kFile); }, LookUpOutcome::kUnreadable,
       "Die Datei 1995.03 ist nicht lesbar !", std::nullopt},
      {"a month file cut short before the day", nullptr,
       [] { PutFile(kFile, FirstRecords(kEarlierMonth, 12)); }, LookUpOutcome::kUnreadable,
       "Die Datei 1995.03 ist nicht lesbar !", std::nullopt},
      {"day 31 of a file that ends with it", [](MaskEntry& e) { e.dayText = "31"; },
       [] { PutFile(kFile, FirstRecords(kEarlierMonth, 32)); }, LookUpOutcome::kEmptyDay,
       "An diesem Tag ist nichts gespeichert worden !", FillerOf(EarlierDay())},
      {"a wrong date reads nothing", [](MaskEntry& e) { e.monthText = "13 "; },
       [] { PutFile(kFile, kEarlierMonth); }, LookUpOutcome::kRefused,
       "Monatseingabe ist zu gross !", std::nullopt},
      {"a year naming another directory reads nothing", [](MaskEntry& e) { e.yearText = "../x"; },
       [] {}, LookUpOutcome::kRefused, "Jahreseingabe ist falsch !", std::nullopt},
  };
  for (const LookUpCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TemporaryDirectory directory;
    // Runs after the temporary directory is made, so that the files land in it.
    c.before();
    const std::optional<std::string> before = BytesOf(kFile);
    const MaskEntry entry = Typed(c.change);

    const LookUp found = LookUpEntry(entry);

    EXPECT_EQ(found.outcome, c.outcome);
    EXPECT_EQ(found.message, c.message);
    const std::string record(found.record.bytes.begin(), found.record.bytes.end());
    if (c.record) {
      ExpectRecord(record, *c.record, "the record looked up");
    } else {
      // An outcome without a record still returns a full-sized one with every byte zero, so
      // leftovers of a partial read would be noticed.
      EXPECT_EQ(record, std::string(kRecordSize, '\0'));
    }
    EXPECT_TRUE(BytesOf(kFile) == before) << "a look-up wrote into the file";
  }
}

struct EmptyCase {
  const char* what;
  Change change;
  std::optional<std::string> before;
  int slot;  // the slot emptied; 0 with `emptied` false: nothing written
  bool emptied;
  // The file afterwards from the filler written; empty: as before.
  std::function<std::string(const std::string& filler)> after;
};

// Emptying takes day texts that a save refuses, such as "00" and "40", and goes by the slot alone.
// It also leaves the copy slot as it is, whereas a save writes there as well.
TEST(EmptyEntry, FilesBeforeAndAfter) {
  RecordTexts twelfth = EarlierDay();
  twelfth.dayMark = "12";
  // The state a save of day 12 leaves behind: the day in its slot and again in slot 35.
  const std::string saved = WithSlot(WithSlot(kEarlierMonth, 12, twelfth), 35, twelfth);
  // Takes the file by value, so the captured month is not altered. The filler is one record long,
  // which keeps the later slots in place. For the month cut to 10 records the table appends three
  // fillers instead, for slots 10, 11 and 12.
  const auto withFiller = [](std::string file, int slot, const std::string& filler) {
    return file.replace(static_cast<std::size_t>(slot) * kRecordSize, kRecordSize, filler);
  };
  const EmptyCase cases[] = {
      {"the day's slot becomes the filler; the copy in slot 35 stays", nullptr, saved, 12, true,
       [&](const std::string& f) { return withFiller(saved, 12, f); }},
      {"a month cut short grows to the day by fillers", nullptr, FirstRecords(saved, 10), 12, true,
       [&](const std::string& f) { return FirstRecords(saved, 10) + f + f + f; }},
      {"day 00 empties slot 0, which no day uses", [](MaskEntry& e) { e.dayText = "00"; }, saved, 0,
       true, [&](const std::string& f) { return withFiller(saved, 0, f); }},
      {"day 40 is the last slot of the file", [](MaskEntry& e) { e.dayText = "40"; }, saved, 40,
       true, [&](const std::string& f) { return withFiller(saved, 40, f); }},
      {"day 41 lies outside the file: nothing written", [](MaskEntry& e) { e.dayText = "41"; },
       saved, 0, false, nullptr},
      {"no month file: none is created", nullptr, std::nullopt, 0, false, nullptr},
      {"a year naming another directory: nothing written",
       [](MaskEntry& e) { e.yearText = "../x"; }, std::nullopt, 0, false, nullptr},
  };
  for (const EmptyCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TemporaryDirectory directory;
    if (c.before) PutFile(kFile, *c.before);
    const MaskEntry entry = Typed(c.change);

    const std::optional<DayRecord> written = EmptyEntry(entry, kPassword);

    // ASSERT, because the lines below dereference the result; a mismatch ends the whole test, not
    // just this row.
    ASSERT_EQ(written.has_value(), c.emptied);
    if (!c.emptied) {
      EXPECT_TRUE(BytesOf(kFile) == c.before) << "the month file is not as before";
      continue;
    }
    // The filler of an emptied day: the date's texts, overtime 000:0, blank remark lines,
    // 00:00 to 00:00, status 0, under the password; nothing of the day before.
    RecordTexts filler;
    // The other texts are the defaults of RecordTexts. Nothing is taken from the emptied day or
    // from Typed's times and remark, so old texts left in the filler make the comparison fail.
    filler.overtimeText = "000:0";
    const std::string fillerBytes = RecordBytes(filler);
    ExpectRecord(std::string(written->bytes.begin(), written->bytes.end()), filler,
                 "the filler written");
    ExpectSameFile(BytesOf(kFile).value_or(""), c.after(fillerBytes), "the month file");
  }
}

}  // namespace
}  // namespace horalis::testing
