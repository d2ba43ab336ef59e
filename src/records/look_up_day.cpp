/*
 * Reads the date typed in the mask, fetches that day's record from its month file into the shared
 * day buffer and writes it back into the mask's fields. The date and the file name are checked
 * before the file is touched, and each failure ends the look-up with a message instead of a
 * record. On those early exits the day buffer keeps what it held before.
 */
#include "records/day_operations.h"
#include "records/mask_entry.h"
#include "records/mask_layout.h"
#include "records/month_file.h"
#include "screen/screen_text.h"

namespace horalis {
namespace {

// Writes a text into field `number`, from its first cell.
void WriteField(Console& console, int number, std::string_view text) {
  const MainField& field = MainFieldAt(number);
  console.WriteAt(field.column, field.row, text);
}

void BlankRemarkLines(Console& console) {
  for (std::size_t line = 0; line < kRemarkLines; ++line)
    WriteField(console, kFirstRemarkField + static_cast<int>(line),
               std::string(kRemarkLength, ' '));
}

// The stored day in the mask, each text as stored, nothing cleared behind it.
void ShowStoredDay(Console& console, const MaskEntry& entry, const DayRecord& record) {
  // The day is the one typed; month and year come from the record and replace what was typed.
  WriteField(console, kDayField, entry.dayText);
  WriteField(console, kMonthField, record.Text(day_field::kMonthText));
  WriteField(console, kYearField, record.Text(day_field::kYearText));
  WriteField(console, kArrivalField, record.Text(day_field::kArriveTime));
  WriteField(console, kLeaveField, record.Text(day_field::kLeaveTime));
  WriteField(console, kStatusField, record.Text(day_field::kStatus));
  console.WriteAt(kOvertimeColumn, kOvertimeRow, record.Text(day_field::kOvertimeText));
  for (std::size_t line = 0; line < kRemarkLines; ++line) {
    WriteField(console, kFirstRemarkField + static_cast<int>(line), record.Remark(line));
  }
}

void Find(RecordsState& state) {
  const MaskEntry entry = ReadMaskEntry(state);
  if (const auto message = DateRangeMessage(entry)) {
    state.messageLine = *message;
    return;
  }
  const std::string name = entry.FileName();
  if (!IsSafeFileName(name)) {
    state.messageLine = kUnsafeNameMessage;
    return;
  }
  Console& console = state.console;
  // The fields have fixed positions on the whole 80 x 25 screen, so the window is set to all of it
  // before anything is written.
  console.Window(1, 1, kScreenColumns, kScreenRows);
  switch (MonthFileAccessFor(name)) {
    case MonthFileAccess::kMissing:
      state.messageLine = "Diese Datei ist nicht gespeichert !";
      BlankRemarkLines(console);
      return;
    case MonthFileAccess::kUnreadable:
      // The mask stays as it is and usable; only saving into the file would fail.
      state.messageLine = UnreadableFileMessage(name);
      return;
    case MonthFileAccess::kReadable:
      break;
  }
  MonthFile file(name);
  // The record stays in the shared buffer after the look-up, even when it turns out to be an empty
  // day.
  file.ReadDaySlot(static_cast<int>(entry.Day()), state.dayBuffer);
  file.Close();

  const DayRecord& record = state.dayBuffer;
  const std::string mark = record.Text(day_field::kDayMark);
  // A note with remarks gets its message and is still shown below. An empty day returns early:
  // only its remark lines are blanked, and the times and status already in the mask stay.
  if (mark == kNoteMarker && !record.RemarksBlank()) {
    state.messageLine = "An diesem Tag wurde eine Notiz gespeichert !";
  } else if (mark == kEmptyDayMarker) {
    state.messageLine = "An diesem Tag ist nichts gespeichert worden !";
    BlankRemarkLines(console);
    return;
  }
  ShowStoredDay(console, entry, record);
}

}  // namespace

void LookUpDay(RecordsState& state) {
  // The 52 blanks remain as the message when an ordinary day is found, so no text from an earlier
  // look-up is left.
  state.messageLine = std::string(52, ' ');
  SetCursorVisible(state, false);
  // Find has several early returns; keeping it a separate function lets the cursor come back after
  // each of them.
  Find(state);
  SetCursorVisible(state, true);
}

}  // namespace horalis
