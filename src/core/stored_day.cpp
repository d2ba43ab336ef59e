#include "core/stored_day.h"

#include <utility>

#include "core/day_status.h"
#include "core/last_times_file.h"
#include "core/month_file.h"

namespace horalis {
namespace {

// The record of the entry, as a save fills it; DayMark is set by the caller.
DayRecord RecordOfEntry(const MaskEntry& entry, std::string_view password) {
  DayRecord record;
  record.SetText(day_field::kMonthText, entry.monthText);
  record.SetText(day_field::kYearText, entry.yearText);
  record.SetText(day_field::kOvertimeText, entry.overtime);
  for (std::size_t line = 0; line < kRemarkLines; ++line) {
    record.SetText(day_field::kRemark[line], entry.remarks[line]);
  }
  record.SetText(day_field::kPassword, password);
  record.SetText(day_field::kArriveTime, entry.arrival);
  record.SetText(day_field::kLeaveTime, entry.leave);
  record.SetText(day_field::kStatus, entry.status);
  return record;
}

}  // namespace

SaveResult DayToSave(const MaskEntry& entry, std::string_view password, DayKind kind) {
  if (auto message =
          RejectionMessage(entry, kind == DayKind::kDay ? kDayStatusCodes : kNoteStatusCodes)) {
    return {std::move(message), {}};
  }
  DayRecord record = RecordOfEntry(entry, password);
  if (kind == DayKind::kDay) {
    record.SetText(day_field::kDayMark, entry.dayText);
  } else {
    record.SetText(day_field::kDayMark, record.RemarksBlank() ? kEmptyDayMarker : kNoteMarker);
  }
  return {std::nullopt, record};
}

SaveResult SaveEntry(const MaskEntry& entry, std::string_view password, DayKind kind) {
  SaveResult result = DayToSave(entry, password, kind);
  if (result.rejection) return result;
  const DayRecord& record = result.record;
  const int slot = static_cast<int>(entry.Day());
  const std::string name = entry.FileName();
  if (MonthFileExists(name)) {
    WriteDaySlots(name, record, {slot, kCopySlot});
  } else {
    CreateMonthFile(name, record, slot);
  }
  if (kind == DayKind::kDay) WriteLastTimesFile({entry.arrival, entry.leave});
  return result;
}

LookUp LookUpEntry(const MaskEntry& entry) {
  if (auto message = DateRangeMessage(entry)) return {LookUpOutcome::kRefused, *message, {}};
  const std::string name = entry.FileName();
  if (!IsSafeFileName(name)) return {LookUpOutcome::kRefused, kUnsafeNameMessage, {}};
  switch (MonthFileAccessFor(name)) {
    case MonthFileAccess::kMissing:
      return {LookUpOutcome::kMissing, "Diese Datei ist nicht gespeichert !", {}};
    case MonthFileAccess::kUnreadable:
      return {LookUpOutcome::kUnreadable, UnreadableFileMessage(name), {}};
    case MonthFileAccess::kReadable:
      break;
  }
  DayRecord record;
  MonthFile file(name);
  const bool there = file.ReadDaySlotIfThere(static_cast<int>(entry.Day()), record);
  file.Close();
  // A file cut short before the day (copied in part, say) is named like one that cannot
  // be read, and the mask stays usable: a save then fills it up with filler records.
  if (!there) return {LookUpOutcome::kUnreadable, UnreadableFileMessage(name), {}};

  const std::string mark = record.Text(day_field::kDayMark);
  if (mark == kEmptyDayMarker) {
    return {LookUpOutcome::kEmptyDay, "An diesem Tag ist nichts gespeichert worden !", record};
  }
  if (mark == kNoteMarker && !record.RemarksBlank()) {
    return {LookUpOutcome::kStored, "An diesem Tag wurde eine Notiz gespeichert !", record};
  }
  return {LookUpOutcome::kStored, "", record};
}

std::optional<DayRecord> EmptyEntry(const MaskEntry& entry, std::string_view password) {
  const long day = entry.Day();
  const std::string name = entry.FileName();
  if (day < 0 || day >= kMonthFileSlots || !IsSafeFileName(name)) return std::nullopt;
  if (!MonthFileExists(name)) return std::nullopt;

  DayRecord emptied;
  emptied.SetText(day_field::kMonthText, entry.monthText);
  emptied.SetText(day_field::kYearText, entry.yearText);
  emptied.SetText(day_field::kOvertimeText, "000:0");
  for (const DayField& remark : day_field::kRemark)
    emptied.SetText(remark, std::string(kRemarkLength, ' '));
  emptied.SetText(day_field::kPassword, password);
  emptied = FillerRecord(emptied);
  WriteDaySlots(name, emptied, {static_cast<int>(day)});
  return emptied;
}

}  // namespace horalis
