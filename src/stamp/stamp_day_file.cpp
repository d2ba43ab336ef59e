/*
 * Stands between the stamping commands and the month files: it looks a day up, turns its record
 * into a mask entry and saves such an entry. ReplaceLeave uses the whole path, changing the entry
 * between EntryOfRecord and SaveAsF2. Messages and displayed times leave in UTF-8, while the
 * entry's fields stay in code page 437.
 */
#include "stamp/stamp_day_file.h"

#include "common/cp437.h"
#include "common/directory_lock.h"
#include "core/stored_day.h"
#include "stamp/stamp_entry.h"

namespace horalis {

DayOnFile ReadDayOnFile(const CalendarDate& day) {
  const LookUp found = LookUpEntry(DateEntry(day));
  switch (found.outcome) {
    case LookUpOutcome::kRefused:
    case LookUpOutcome::kUnreadable:
      return {Cp437ToUtf8(found.message), std::nullopt, std::nullopt};
    // All three fields stay empty, which tells the callers that the day is free to be stamped.
    case LookUpOutcome::kMissing:
    case LookUpOutcome::kEmptyDay:
      return {};
    case LookUpOutcome::kStored:
      break;
  }
  // A note gets its own field, so that geht can still save the day and carry over its remark
  // lines.
  if (found.record.Text(day_field::kDayMark) == kNoteMarker) {
    return {std::nullopt, std::nullopt, found.record};
  }
  return {std::nullopt, found.record, std::nullopt};
}

std::string StoredTimes(const DayRecord& record) {
  return Cp437ToUtf8(record.Text(day_field::kArriveTime)) + " bis " +
         Cp437ToUtf8(record.Text(day_field::kLeaveTime));
}

MaskEntry EntryOfRecord(const CalendarDate& day, const DayRecord& record) {
  MaskEntry entry = DateEntry(day);
  entry.arrival = record.Text(day_field::kArriveTime);
  entry.leave = record.Text(day_field::kLeaveTime);
  entry.status = record.Text(day_field::kStatus);
  entry.overtime = record.Text(day_field::kOvertimeText);
  for (std::size_t line = 0; line < kRemarkLines; ++line) {
    entry.remarks[line] = record.Text(day_field::kRemark[line]);
  }
  return entry;
}

std::optional<std::string> SaveAsF2(const MaskEntry& entry, std::string_view password) {
  // Only DirectoryInUse becomes a message; other exceptions pass on to the caller.
  try {
    const SaveResult saved = SaveEntry(entry, password, DayKind::kDay);
    if (saved.rejection) return Cp437ToUtf8(*saved.rejection);
  } catch (const DirectoryInUse& locked) {
    // A month file that links into a directory where HORALIS runs: nothing was written.
    return Cp437ToUtf8(DirectoryInUseMessage(locked.FileName()));
  }
  return std::nullopt;
}

}  // namespace horalis
