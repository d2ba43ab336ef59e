// What an import plans for each day (new, the same, different, refused with the save's own
// message) and what applying the plan writes: only the new days (with --replace also the
// different ones under this password), each month file once, and nothing at all when every
// day is stored already.
#include "import/import_plan.h"
#include "import/import_report.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/directory_lock.h"
#include "core/last_times_file.h"
#include "core/month_file.h"
#include "core/parameter_record.h"
#include "core/stored_day.h"
#include "stamp/stamp_entry.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

namespace horalis::testing {
namespace {

// Checks how planning an import and then applying the plan work together on month files in a
// temporary directory. Days already stored are put there by SaveBefore through the mask's own
// SaveEntry, the import is built with Day and InputOf, and PlanImport then compares the two.
// ApplyImport takes that plan and writes, and the tests read the files back or plan a second time
// to see the effect. File names such as 2027.01 are relative, so the TemporaryDirectory has to be
// created before anything is saved, planned or read.
const ParameterRecord kParameters = DefaultParameters();
// Taken from the same record the plans are made with, so a day saved under it counts as the
// importer's own. It has to stay below kParameters: variables of one source file are initialised
// in the order they are written.
const std::string kPassword = kParameters[ParameterSlot::currentPassword];

// A status of nullopt leaves the choice to the import, which takes the default for the date. The
// source is fixed to "Zeile 2" and there are no notes.
ImportDay Day(CalendarDate date, const char* arrival, const char* leave,
              std::optional<std::string> status = std::nullopt, const char* remark = "") {
  return {date, arrival, leave, std::move(status), remark, "Zeile 2", {}};
}

// A day saved with F2 before the import, as the mask saves it.
void SaveBefore(const ImportDay& day, std::string_view password = kPassword,
                DayKind kind = DayKind::kDay) {
  // The entry is built with both times zero and a definite status, because unlike ImportDay it is
  // given no optional one. The real times replace the zeros below, as the text of the day.
  MaskEntry entry =
      StampEntry(day.date, 0, 0, day.status.value_or(DefaultStatus(day.date)), day.remark);
  entry.arrival = day.arrival;
  entry.leave = day.leave;
  // A failed ASSERT leaves this helper and not the test that called it; the test is marked as
  // failed but runs on. ASSERT also requires the helper to return void.
  ASSERT_FALSE(SaveEntry(entry, password, kind).rejection);
}

// Fills the days and leaves the second member empty.
ImportInput InputOf(std::vector<ImportDay> days) {
  return {std::move(days), {}};
}

// Three days are stored first: the 5th under the own password, the 6th under another one and the
// 7th as a note. The cases can share this one directory because planning does not change it.
TEST(PlanImport, EachDaysOutcomeAndItsMessage) {
  TemporaryDirectory directory;
  const ImportDay stored = Day({2027, 1, 5}, "08:00", "16:00", "0", "Frühschicht");
  SaveBefore(stored);
  SaveBefore(Day({2027, 1, 6}, "08:00", "16:00"), "ANDRS");
  SaveBefore(Day({2027, 1, 7}, "00:00", "00:00", "0", "Arzt um zehn"), kPassword, DayKind::kNote);
  // 5 * 53 = 265 characters. Five remark lines of 52 cells hold 260, so this is five too many
  // however the text is broken into lines.
  const std::string longRemark(std::size_t{5} * 53, 'x');

  struct Case {
    const char* what;
    ImportDay day;
    ImportOutcome outcome;
    std::string message;  // empty: none; otherwise a part of it
  };
  // Some rows fix which fault is reported. "hour 25" has both hours out of range (25 and 26) and
  // expects the message about the leave, while "minute 60" has a fault in the arrival alone. 29
  // February is refused in 2027 and accepted in 2028, which divides by four.
  const Case cases[] = {
      {"no month file", Day({2027, 2, 1}, "08:00", "16:00"), ImportOutcome::kNew, ""},
      {"an empty day of a month file", Day({2027, 1, 4}, "08:00", "16:00"), ImportOutcome::kNew,
       ""},
      {"stored alike: the default status is the stored one, the remark in capitals",
       Day({2027, 1, 5}, "08:00", "16:00", std::nullopt, "FRÜHSCHICHT"), ImportOutcome::kSame, ""},
      {"another leave", Day({2027, 1, 5}, "08:00", "16:30", "0", "Frühschicht"),
       ImportOutcome::kDifferent,
       "gespeichert 08:00-16:00 Status 0 \"FRÜHSCHICHT\", neu 08:00-16:30 Status 0 "
       "\"FRÜHSCHICHT\""},
      {"another remark", Day({2027, 1, 5}, "08:00", "16:00", "0", "Spätschicht"),
       ImportOutcome::kDifferent, "neu 08:00-16:00 Status 0 \"SPÄTSCHICHT\""},
      {"another password", Day({2027, 1, 6}, "08:00", "16:00"), ImportOutcome::kDifferent,
       "unter einem anderen Passwort"},
      {"a note", Day({2027, 1, 7}, "08:00", "16:00"), ImportOutcome::kDifferent,
       "gespeichert Notiz \"ARZT UM ZEHN\""},
      {"31 February", Day({2027, 2, 31}, "08:00", "16:00"), ImportOutcome::kError,
       "Datumseingabe ist zu gross !"},
      {"29 February of a common year", Day({2027, 2, 29}, "08:00", "16:00"), ImportOutcome::kError,
       "Datumseingabe ist zu gross !"},
      {"29 February of a leap year", Day({2028, 2, 29}, "08:00", "16:00"), ImportOutcome::kNew, ""},
      {"month 13", Day({2027, 13, 1}, "08:00", "16:00"), ImportOutcome::kError,
       "Monatseingabe ist zu gross !"},
      {"year 0", Day({0, 1, 5}, "08:00", "16:00"), ImportOutcome::kError,
       "Jahreseingabe ist falsch !"},
      {"hour 25", Day({2027, 3, 1}, "25:00", "26:00"), ImportOutcome::kError,
       "Gehtzeit-Stunde >24  !"},
      {"minute 60", Day({2027, 3, 1}, "08:60", "16:00"), ImportOutcome::kError,
       "Kommtzeit-Minute >59  !"},
      {"leave before arrival", Day({2027, 3, 1}, "16:00", "08:00"), ImportOutcome::kError,
       "Kommtzeit > Gehtzeit  !"},
      {"no time", Day({2027, 3, 1}, "", "16:00"), ImportOutcome::kError,
       "Kommtzeit-Minute ist falsch !"},
      {"no such status", Day({2027, 3, 1}, "08:00", "16:00", "X"), ImportOutcome::kError,
       "Falsche Statuseingabe !"},
      {"a remark too long for five lines",
       Day({2027, 3, 1}, "08:00", "16:00", "0", longRemark.c_str()), ImportOutcome::kError,
       "Bemerkung zu lang"},
  };
  // Every case is planned as an input of its own. In one common input the repeated dates, such as
  // the four rows for 5 January, would be refused as doubles before their own outcome showed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ImportPlan plan = PlanImport(InputOf({c.day}), kParameters);
    ASSERT_EQ(plan.days.size(), 1U);
    // Compared as words, so that a failure names the two outcomes instead of showing bare enum
    // values.
    EXPECT_EQ(OutcomeWord(plan.days[0].outcome), OutcomeWord(c.outcome));
    if (c.message.empty()) {
      EXPECT_EQ(plan.days[0].message, "");
    } else {
      // Searched for as a part, since a row may give just the piece of the message that matters to
      // it, such as the half after "neu".
      EXPECT_NE(plan.days[0].message.find(c.message), std::string::npos) << plan.days[0].message;
    }
    // The flag must be set for that one row and clear for the rest, including the other kDifferent
    // rows. The std::string makes this a comparison of text; two const char* would compare
    // addresses.
    EXPECT_EQ(plan.days[0].otherPassword, std::string(c.what) == "another password");
  }
}

// The two days for the 5th are not neighbours, so a check against the previous day alone would
// miss the double. The first one keeps its outcome and the later one is refused.
TEST(PlanImport, TheSecondDayOnADateIsRefused) {
  TemporaryDirectory directory;
  const ImportPlan plan =
      PlanImport(InputOf({Day({2027, 1, 5}, "08:00", "16:00"), Day({2027, 1, 6}, "08:00", "16:00"),
                          Day({2027, 1, 5}, "09:00", "17:00")}),
                 kParameters);
  ASSERT_EQ(plan.days.size(), 3U);
  EXPECT_EQ(plan.days[0].outcome, ImportOutcome::kNew);
  EXPECT_EQ(plan.days[1].outcome, ImportOutcome::kNew);
  EXPECT_EQ(plan.days[2].outcome, ImportOutcome::kError);
  EXPECT_NE(plan.days[2].message.find("doppelt"), std::string::npos);
  // The plan keeps the order of the input: the refused entry is the one with 09:00, not the first
  // one with 08:00.
  EXPECT_EQ(plan.days[2].day.arrival, "09:00");
}

TEST(PlanImport, WritesNothing) {
  TemporaryDirectory directory;
  const ImportPlan plan = PlanImport(InputOf({Day({2027, 1, 5}, "08:00", "16:00")}), kParameters);
  EXPECT_EQ(plan.days[0].outcome, ImportOutcome::kNew);
  // The directory must be empty, not merely without a month file: a plan may leave no other file
  // behind either.
  EXPECT_TRUE(std::filesystem::is_empty(directory.Path()));
}

// Equal bytes do not prove that a file was left alone. A rewrite in place shows in the
// modification time, and a new file renamed over the old one shows in the inode.
struct FileState {
  std::optional<std::string> bytes;
  ino_t inode = 0;
  std::filesystem::file_time_type modified;
};

// The file as it is now, its modification time set back a day first so that any
// rewrite shows, however soon it follows.
FileState Aged(const std::string& name) {
  const auto then = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  std::filesystem::last_write_time(name, then);
  struct stat status {};
  // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
  EXPECT_EQ(::stat(name.c_str(), &status), 0);
  // The time is read back instead of returning `then`: the file system may store it more coarsely,
  // and the later comparison is for equality.
  return {BytesOf(name), status.st_ino, std::filesystem::last_write_time(name)};
}

// Compares the file with a state taken by Aged. If the file is gone, the check stops here, as
// `status` would hold nothing to compare.
void ExpectUntouched(const std::string& name, const FileState& before) {
  SCOPED_TRACE(name);
  struct stat status {};
  ASSERT_EQ(::stat(name.c_str(), &status), 0);
  EXPECT_EQ(BytesOf(name), before.bytes);
  EXPECT_EQ(status.st_ino, before.inode);
  EXPECT_EQ(std::filesystem::last_write_time(name), before.modified);
}

TEST(ApplyImport, WritesTheNewDaysOfEachMonthAndTheLastTimes) {
  TemporaryDirectory directory;
  // Other times than those of the days below, so that the file has to change and must appear among
  // the written ones.
  WriteLastTimesFile({"07:00", "15:12"});
  // The dates are deliberately out of order: February comes before January, and the 5th before the
  // 4th. The last day has hour 25 and will be refused.
  const ImportInput input =
      InputOf({Day({2027, 2, 1}, "07:30", "15:30"), Day({2027, 1, 5}, "08:00", "16:00"),
               Day({2027, 1, 4}, "08:15", "16:15"), Day({2027, 1, 2}, "25:00", "16:00")});
  const ImportApplied applied = ApplyImport(PlanImport(input, kParameters), kParameters, false);
  EXPECT_EQ(applied.filesWritten, (std::vector<std::string>{"2027.01", "2027.02", "horalis1.dat"}));
  EXPECT_EQ(applied.daysWritten, 3);
  // Three days are written and the refused one is not counted as left alone.
  EXPECT_EQ(applied.daysLeftAlone, 0);
  // The last day by date, not the last one of the input, leaves the last times.
  EXPECT_EQ(BytesOf("horalis1.dat"), "07:30\r\n15:30\r\n");
  // The same input planned once more: the written days are now found as stored, and the refused
  // one is refused again.
  const ImportPlan again = PlanImport(input, kParameters);
  for (std::size_t day = 0; day < 3; ++day)
    EXPECT_EQ(again.days[day].outcome, ImportOutcome::kSame) << day;
  EXPECT_EQ(again.days[3].outcome, ImportOutcome::kError);
}

TEST(ApplyImport, ASecondImportRewritesNoFile) {
  TemporaryDirectory directory;
  const ImportInput input = InputOf({Day({2027, 1, 5}, "08:00", "16:00", "0", "Frühschicht"),
                                     Day({2027, 2, 1}, "07:30", "15:30")});
  ApplyImport(PlanImport(input, kParameters), kParameters, false);
  // Aged only after the first import has written the files; the states are what the second import
  // must leave.
  const FileState january = Aged("2027.01");
  const FileState february = Aged("2027.02");
  const FileState lastTimes = Aged("horalis1.dat");

  const ImportPlan plan = PlanImport(input, kParameters);
  for (const PlannedDay& day : plan.days)
    EXPECT_EQ(day.outcome, ImportOutcome::kSame);
  // Even with replace set, days that are the same give no reason to write.
  const ImportApplied applied = ApplyImport(plan, kParameters, true);
  EXPECT_TRUE(applied.filesWritten.empty());
  EXPECT_EQ(applied.daysWritten, 0);
  ExpectUntouched("2027.01", january);
  ExpectUntouched("2027.02", february);
  ExpectUntouched("horalis1.dat", lastTimes);
}

// The stored last times already equal those of the imported day. The month file is written, but
// horalis1.dat is neither touched nor listed.
TEST(ApplyImport, TheLastTimesStayWhenTheyDoNotChange) {
  TemporaryDirectory directory;
  WriteLastTimesFile({"08:00", "16:00"});
  const FileState lastTimes = Aged("horalis1.dat");
  const ImportApplied applied = ApplyImport(
      PlanImport(InputOf({Day({2027, 1, 5}, "08:00", "16:00")}), kParameters), kParameters, false);
  EXPECT_EQ(applied.filesWritten, std::vector<std::string>{"2027.01"});
  ExpectUntouched("horalis1.dat", lastTimes);
}

TEST(ApplyImport, ADifferentDayOnlyWithReplaceAndNeverUnderAnotherPassword) {
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "--replace" : "without --replace");
    // A new directory for each pass, since the pass with replace must start from the same two
    // stored days as the one without.
    TemporaryDirectory directory;
    SaveBefore(Day({2027, 1, 5}, "08:00", "16:00"));
    SaveBefore(Day({2027, 1, 6}, "08:00", "16:00"), "ANDRS");
    const std::optional<std::string> before = BytesOf("2027.01");
    const ImportInput input =
        InputOf({Day({2027, 1, 5}, "08:00", "17:00"), Day({2027, 1, 6}, "09:00", "17:00")});
    const ImportPlan plan = PlanImport(input, kParameters);
    const ImportApplied applied = ApplyImport(plan, kParameters, replace);
    // With replace the 5th is written and the 6th, stored under ANDRS, is left: 1 and 1. Without
    // it both are left: 0 and 2.
    EXPECT_EQ(applied.daysWritten, replace ? 1 : 0);
    EXPECT_EQ(applied.daysLeftAlone, replace ? 1 : 2);
    const ImportPlan after = PlanImport(input, kParameters);
    // A replaced day is found as the same by the next plan, which shows that the new leave of
    // 17:00 was stored.
    EXPECT_EQ(after.days[0].outcome, replace ? ImportOutcome::kSame : ImportOutcome::kDifferent);
    EXPECT_EQ(after.days[1].outcome, ImportOutcome::kDifferent);
    EXPECT_TRUE(after.days[1].otherPassword);
    if (!replace) {
      EXPECT_EQ(BytesOf("2027.01"), before);
      EXPECT_TRUE(applied.filesWritten.empty());
    }
  }
}

// A month file cut short (copied in part, say): the import names it and leaves it alone,
// though a save on the mask would fill it up. Written, it grows as the saves one after the
// other grow it: the same bytes as SaveEntry day by day.
TEST(ApplyImport, AShortMonthFileIsNamedAndLeftAlone) {
  TemporaryDirectory directory;
  SaveBefore(Day({2027, 1, 2}, "08:00", "16:00"));
  // Leaves 5 * 451 + 100 = 2355 bytes, which is not a multiple of 451.
  std::filesystem::resize_file("2027.01", (5 * 451) + 100);
  const std::optional<std::string> cut = BytesOf("2027.01");
  const ImportPlan plan = PlanImport(InputOf({Day({2027, 1, 9}, "08:00", "12:00")}), kParameters);
  EXPECT_EQ(plan.days[0].outcome, ImportOutcome::kError);
  EXPECT_EQ(plan.days[0].message, "Die Datei 2027.01 ist nicht lesbar !");
  // The refusal in the plan is enough: applying it goes through without an exception and writes no
  // day.
  EXPECT_EQ(ApplyImport(plan, kParameters, false).daysWritten, 0);
  EXPECT_EQ(BytesOf("2027.01"), cut);
}

TEST(WriteMonthDays, AShortFileGrowsAsTheSavesGrowIt) {
  const std::vector<ImportDay> days = {Day({2027, 1, 9}, "08:00", "12:00"),
                                       Day({2027, 1, 20}, "07:00", "15:00", "4", "Lang")};
  // Kept outside the loop, because the directory of each pass ends with that pass and the bytes
  // are compared afterwards.
  std::optional<std::string> saved;
  std::optional<std::string> written;
  for (const bool together : {false, true}) {
    TemporaryDirectory directory;
    SaveBefore(Day({2027, 1, 2}, "08:00", "16:00"));
    std::filesystem::resize_file("2027.01", (5 * 451) + 100);
    // Used here for its records alone, whatever the outcomes are. Both passes plan the same days
    // on the same cut file, so a difference in the bytes comes from the way of writing.
    const ImportPlan plan = PlanImport(InputOf(days), kParameters);
    if (together) {
      std::vector<SlotRecord> records;
      for (const PlannedDay& day : plan.days)
        records.push_back({day.day.date.day, day.record});
      WriteMonthDays("2027.01", records);
      written = BytesOf("2027.01");
    } else {
      // Each save writes the day's slot and the copy slot as well, so the record of the 20th,
      // saved last, is what remains in the copy slot. Writing both days together must leave the
      // same one there.
      for (const PlannedDay& day : plan.days)
        WriteDaySlots("2027.01", day.record, {day.day.date.day, kCopySlot});
      saved = BytesOf("2027.01");
    }
  }
  // Must stop the test on failure, as the next line dereferences the optional.
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->size(), (kCopySlot + 1) * kDayRecordBytes);  // up to the copy slot
  EXPECT_EQ(written, saved);
}

TEST(ApplyImport, ADaySavedSinceThePlanIsLeftAlone) {
  TemporaryDirectory directory;
  const ImportInput input = InputOf({Day({2027, 1, 5}, "08:00", "16:00")});
  const ImportPlan plan = PlanImport(input, kParameters);
  ASSERT_EQ(plan.days[0].outcome, ImportOutcome::kNew);
  // Saved between plan and apply, so the plan still says kNew. ApplyImport must look at the stored
  // day again instead of trusting the plan, or the times 09:00-12:00 would be lost.
  SaveBefore(Day({2027, 1, 5}, "09:00", "12:00"));
  const std::optional<std::string> saved = BytesOf("2027.01");
  const ImportApplied applied = ApplyImport(plan, kParameters, false);
  EXPECT_EQ(applied.daysWritten, 0);
  EXPECT_EQ(applied.daysLeftAlone, 1);
  EXPECT_EQ(BytesOf("2027.01"), saved);
}

TEST(ApplyImport, RefusedWhileAnotherProgramHoldsTheDirectory) {
  TemporaryDirectory directory;
  // Stays alive to the end of the test, so the lock is still held when ApplyImport runs.
  const std::optional<DirectoryLock> held = DirectoryLock::Acquire();
  ASSERT_TRUE(held);
  // Planning works while the lock is held; it is applying that is refused, and before a month file
  // is created.
  const ImportPlan plan = PlanImport(InputOf({Day({2027, 1, 5}, "08:00", "16:00")}), kParameters);
  EXPECT_THROW(ApplyImport(plan, kParameters, false), ImportDirectoryLocked);
  EXPECT_FALSE(BytesOf("2027.01"));
}

}  // namespace
}  // namespace horalis::testing
