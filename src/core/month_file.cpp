#include "core/month_file.h"

#include <algorithm>
#include <cerrno>
#include <span>

#include "common/cp437.h"
#include "common/io_error.h"
#include "common/numbers.h"

namespace horalis {

std::string MonthFileName(std::string_view yearText, std::string_view monthText) {
  return std::string(yearText) + "." + std::string(monthText.substr(0, 2));
}

std::string YearMonthFileName(std::string_view yearText, int month) {
  return MonthFileName(yearText, TwoDigits(month));
}

bool IsCalendarYear(std::string_view yearText) {
  return yearText.size() == 4 &&
         std::all_of(yearText.begin(), yearText.end(),
                     [](char c) { return c >= '0' && c <= '9'; }) &&
         yearText != "0000";
}

bool IsSafeFileName(std::string_view name) {
  return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool MonthFileExists(std::string_view name) {
  const int probe = ProbeFile(name);
  if (probe == ENOENT) return false;
  if (probe != 0) throw IoError("Öffnen", Cp437ToUtf8(name), probe);
  return true;
}

MonthFileAccess MonthFileAccessFor(std::string_view name) {
  const int probe = ProbeFile(name);
  if (probe == ENOENT) return MonthFileAccess::kMissing;
  return probe == 0 ? MonthFileAccess::kReadable : MonthFileAccess::kUnreadable;
}

MonthFileAccess ReportFileAccess(std::string_view name) {
  return IsSafeFileName(name) ? MonthFileAccessFor(name) : MonthFileAccess::kMissing;
}

MonthFileAccess YearMonthAccess(std::string_view name) {
  const MonthFileAccess access = ReportFileAccess(name);
  if (access != MonthFileAccess::kReadable) return access;
  constexpr std::size_t kBytesRead = (kLastDaySlot + 1) * kDayRecordBytes;
  return ReadFileStart(name, kBytesRead).size() < kBytesRead ? MonthFileAccess::kUnreadable
                                                             : MonthFileAccess::kReadable;
}

bool ReportFileExists(std::string_view name) {
  return IsSafeFileName(name) && MonthFileExists(name);
}

std::string UnreadableFileMessage(std::string_view name) {
  return "Die Datei " + std::string(name) + " ist nicht lesbar !";
}

DayRecord FillerRecord(const DayRecord& record) {
  DayRecord filler = record;
  filler.SetText(day_field::kDayMark, kEmptyDayMarker);
  filler.SetText(day_field::kArriveTime, "00:00");
  filler.SetText(day_field::kLeaveTime, "00:00");
  filler.SetText(day_field::kStatus, "0");
  return filler;
}

void CreateMonthFile(std::string_view name, const DayRecord& record, int daySlot) {
  const DayRecord filler = FillerRecord(record);
  std::string content;
  content.reserve(kMonthFileBytes);
  for (int slot = 0; slot < kMonthFileSlots; ++slot) {
    const DayRecord& written = slot == daySlot || slot == kCopySlot ? record : filler;
    content.append(written.bytes.begin(), written.bytes.end());
  }
  ReplaceFile(name, content);
}

void MonthFile::ReadDaySlot(int slot, DayRecord& buffer) {
  file_.Read(static_cast<std::size_t>(slot), std::as_writable_bytes(std::span(buffer.bytes)));
}

bool MonthFile::ReadDaySlotIfThere(int slot, DayRecord& buffer) {
  return file_.ReadIfThere(static_cast<std::size_t>(slot),
                           std::as_writable_bytes(std::span(buffer.bytes)));
}

namespace {

// Puts `record` into a slot of the file's content. A file shorter than the slot grows to
// it. Every slot it gains gets the filler of a new file, never zero bytes, which the
// reports would take for a day saved under another password; a last record cut short keeps
// its bytes and is completed from the filler.
void PutRecord(std::string& content, const DayRecord& record, const DayRecord& filler, int slot) {
  const std::size_t offset = static_cast<std::size_t>(slot) * kDayRecordBytes;
  while (content.size() < offset + kDayRecordBytes) {
    content.append(
        filler.bytes.begin() + static_cast<std::ptrdiff_t>(content.size() % kDayRecordBytes),
        filler.bytes.end());
  }
  std::copy(record.bytes.begin(), record.bytes.end(),
            content.begin() + static_cast<std::ptrdiff_t>(offset));
}

// The content after each day's save in turn, into its slot and the copy slot.
void PutDays(std::string& content, std::span<const SlotRecord> days) {
  for (const SlotRecord& day : days) {
    const DayRecord filler = FillerRecord(day.record);
    PutRecord(content, day.record, filler, day.slot);
    PutRecord(content, day.record, filler, kCopySlot);
  }
}

}  // namespace

void WriteDaySlots(std::string_view name, const DayRecord& record,
                   std::initializer_list<int> slots) {
  const DayRecord filler = FillerRecord(record);
  UpdateFile(name, kMonthFileBytes, [&](std::string content) {
    for (const int slot : slots)
      PutRecord(content, record, filler, slot);
    return content;
  });
}

void WriteMonthDays(std::string_view name, std::span<const SlotRecord> days) {
  if (days.empty()) return;
  if (MonthFileExists(name)) {
    UpdateFile(name, kMonthFileBytes, [&](std::string content) {
      PutDays(content, days);
      return content;
    });
    return;
  }
  const DayRecord filler = FillerRecord(days.front().record);
  std::string content;
  content.reserve(kMonthFileBytes);
  for (int slot = 0; slot < kMonthFileSlots; ++slot)
    content.append(filler.bytes.begin(), filler.bytes.end());
  PutDays(content, days);
  ReplaceFile(name, content);
}

}  // namespace horalis
