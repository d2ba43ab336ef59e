#include "core/stored_day.h"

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

std::optional<std::string> SaveEntry(const MaskEntry& entry, std::string_view password,
                                     DayKind kind, DayRecord& buffer) {
  if (auto message =
          RejectionMessage(entry, kind == DayKind::kDay ? kDayStatusCodes : kNoteStatusCodes)) {
    return message;
  }
  buffer = RecordOfEntry(entry, password);
  if (kind == DayKind::kDay) {
    buffer.SetText(day_field::kDayMark, entry.dayText);
  } else {
    buffer.SetText(day_field::kDayMark, buffer.RemarksBlank() ? kEmptyDayMarker : kNoteMarker);
  }
  const int slot = static_cast<int>(entry.Day());
  const std::string name = entry.FileName();
  if (MonthFileExists(name)) {
    WriteDaySlots(name, buffer, {slot, kCopySlot});
  } else {
    CreateMonthFile(name, buffer, slot);
  }
  if (kind == DayKind::kDay) WriteLastTimesFile({entry.arrival, entry.leave});
  return std::nullopt;
}

LookUp LookUpEntry(const MaskEntry& entry, DayRecord& buffer) {
  if (auto message = DateRangeMessage(entry)) return {LookUpOutcome::kRefused, *message};
  const std::string name = entry.FileName();
  if (!IsSafeFileName(name)) return {LookUpOutcome::kRefused, kUnsafeNameMessage};
  switch (MonthFileAccessFor(name)) {
    case MonthFileAccess::kMissing:
      return {LookUpOutcome::kMissing, "Diese Datei ist nicht gespeichert !"};
    case MonthFileAccess::kUnreadable:
      return {LookUpOutcome::kUnreadable, UnreadableFileMessage(name)};
    case MonthFileAccess::kReadable:
      break;
  }
  MonthFile file(name);
  const bool there = file.ReadDaySlotIfThere(static_cast<int>(entry.Day()), buffer);
  file.Close();
  // A file cut short before the day (copied in part, say) is named like one that cannot
  // be read, and the mask stays usable: a save then fills it up with filler records.
  if (!there) return {LookUpOutcome::kUnreadable, UnreadableFileMessage(name)};

  const std::string mark = buffer.Text(day_field::kDayMark);
  if (mark == kEmptyDayMarker) {
    return {LookUpOutcome::kEmptyDay, "An diesem Tag ist nichts gespeichert worden !"};
  }
  if (mark == kNoteMarker && !buffer.RemarksBlank()) {
    return {LookUpOutcome::kStored, "An diesem Tag wurde eine Notiz gespeichert !"};
  }
  return {LookUpOutcome::kStored, ""};
}

void EmptyEntry(const MaskEntry& entry, std::string_view password, DayRecord& buffer) {
  const long day = entry.Day();
  const std::string name = entry.FileName();
  if (day < 0 || day >= kMonthFileSlots || !IsSafeFileName(name)) return;

  buffer = DayRecord{};
  buffer.SetText(day_field::kMonthText, entry.monthText);
  buffer.SetText(day_field::kYearText, entry.yearText);
  buffer.SetText(day_field::kOvertimeText, "000:0");
  for (const DayField& remark : day_field::kRemark)
    buffer.SetText(remark, std::string(kRemarkLength, ' '));
  buffer.SetText(day_field::kPassword, password);
  if (!MonthFileExists(name)) return;
  buffer = FillerRecord(buffer);
  WriteDaySlots(name, buffer, {static_cast<int>(day)});
}

}  // namespace horalis
