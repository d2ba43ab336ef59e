/*
 * Turns what the main mask shows into a day record and stores it in the month file. SaveDay and
 * SaveNote share one path, Store, and differ in the status codes they allow, the day mark and the
 * last-times file. The entry is read and checked first; only an accepted one replaces
 * state.dayBuffer, from which the file is then written.
 */
#include "records/day_operations.h"
#include "records/mask_entry.h"
#include "records/month_file.h"
#include "screen/screen_text.h"
#include "settings/last_times_file.h"

namespace horalis {
namespace {

enum class Kind { kDay, kNote };

// The record of the mask, as SaveDay and SaveNote fill it; DayMark is set later.
DayRecord RecordOfMask(const RecordsState& state, const MaskEntry& entry) {
  DayRecord record;
  record.SetText(day_field::kMonthText, entry.monthText);
  record.SetText(day_field::kYearText, entry.yearText);
  record.SetText(day_field::kOvertimeText, entry.overtime);
  for (std::size_t line = 0; line < kRemarkLines; ++line) {
    record.SetText(day_field::kRemark[line], entry.remarks[line]);
  }
  record.SetText(day_field::kPassword, state.parameterRecord[ParameterSlot::currentPassword]);
  record.SetText(day_field::kArriveTime, entry.arrival);
  record.SetText(day_field::kLeaveTime, entry.leave);
  record.SetText(day_field::kStatus, entry.status);
  return record;
}

// The cursor is hidden during the work, so both ways out, rejection and success, have to show it
// again.
SaveOutcome Store(RecordsState& state, Kind kind) {
  Console& console = state.console;
  state.messageLine.clear();
  console.Window(1, 1, kScreenColumns, kScreenRows);
  console.GoTo(6, 21);
  console.Write(std::string(52, ' '));
  SetCursorVisible(state, false);

  const MaskEntry entry = ReadMaskEntry(state);
  if (const auto message =
          RejectionMessage(entry, kind == Kind::kDay ? kDayStatusCodes : kNoteStatusCodes)) {
    state.messageLine = *message;
    SetCursorVisible(state, true);
    return SaveOutcome::kRejected;
  }

  // A rejected entry has already returned, so it leaves the previous record in the buffer.
  DayRecord& buffer = state.dayBuffer;
  buffer = RecordOfMask(state, entry);
  if (kind == Kind::kDay) {
    buffer.SetText(day_field::kDayMark, entry.dayText);
  } else {
    // RemarksBlank looks at the buffer, so the remarks must be in it by now: without remark text
    // the mark is kEmptyDayMarker, with text kNoteMarker.
    buffer.SetText(day_field::kDayMark, buffer.RemarksBlank() ? kEmptyDayMarker : kNoteMarker);
  }
  const int slot = static_cast<int>(entry.Day());
  const std::string name = entry.FileName();
  if (MonthFileExists(name)) {
    // The same record goes to two slots of an existing file: its day's, such as 17 for the 17th,
    // and kCopySlot.
    WriteDaySlots(name, buffer, {slot, kCopySlot});
  } else {
    CreateMonthFile(name, buffer, slot);
  }
  if (kind == Kind::kDay) WriteLastTimesFile({entry.arrival, entry.leave});
  SetCursorVisible(state, true);
  return SaveOutcome::kSaved;
}

}  // namespace

SaveOutcome SaveDay(RecordsState& state) {
  return Store(state, Kind::kDay);
}

SaveOutcome SaveNote(RecordsState& state) {
  return Store(state, Kind::kNote);
}

}  // namespace horalis
