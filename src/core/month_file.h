// The month file: 41 day records, slot n for day n (1-31), slot 35 a copy of the record
// last written by a save or a note, the other slots filler records. Named from the year
// and the month as typed: 1995.03.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/file_services.h"
#include "core/day_record.h"

namespace horalis {

inline constexpr int kMonthFileSlots = 41;
inline constexpr int kCopySlot = 35;
inline constexpr int kLastDaySlot = 31;  // the last slot a reading of the days takes
inline constexpr std::size_t kMonthFileBytes = kMonthFileSlots * kDayRecordBytes;

// The four characters of the year, a full stop and the two of the month.
std::string MonthFileName(std::string_view yearText, std::string_view monthText);

// The file of a month (1-12) of a year typed as text: "1995.03".
std::string YearMonthFileName(std::string_view yearText, int month);

// A year as a month file's name holds it: four digits, and not 0000, which no calendar
// has. A month file under any other year is found by no report and no export.
bool IsCalendarYear(std::string_view yearText);

// A name typed into the mask names a file in the current directory only when it holds no
// "/" and no NUL; anything else would reach outside it and is never used as a path.
bool IsSafeFileName(std::string_view name);

// Whether the month file is there. A file that is there but cannot be opened is an I/O
// error, never a missing file: taking it for missing would replace a whole month.
bool MonthFileExists(std::string_view name);

// What a reading path (a look-up, a report) finds for a month file: missing, readable, or
// there but not readable (no permission, a directory). A reading path says so and goes
// on; the writing paths keep the I/O error, so that a file that could not be read is
// never replaced.
enum class MonthFileAccess { kMissing, kReadable, kUnreadable };
MonthFileAccess MonthFileAccessFor(std::string_view name);

// What a report or the export finds for the month file of a typed period; a name typed
// with a "/" or a NUL would reach outside the current directory: it is taken as missing,
// never as a path.
MonthFileAccess ReportFileAccess(std::string_view name);

// What the export finds for a month of a year: as ReportFileAccess, and a file too short
// for the days 1-31 that a reading goes through (copied in part, say) cannot be read
// either, so that it is left out whole rather than ending the export half-way.
MonthFileAccess YearMonthAccess(std::string_view name);

// Whether a report or the export finds that month file (a file that cannot be read is an
// I/O error, as in MonthFileExists).
bool ReportFileExists(std::string_view name);

// "Die Datei 1995.03 ist nicht lesbar !"
std::string UnreadableFileMessage(std::string_view name);

// The filler of a new file: the record with "##", 00:00 to 00:00 and status 0.
DayRecord FillerRecord(const DayRecord& record);

// Creates the file crash-safely as a whole: fillers, and `record` in `daySlot` and in the
// copy slot.
void CreateMonthFile(std::string_view name, const DayRecord& record, int daySlot);

// Writes `record` into these slots of an existing month file. The file is replaced as a
// whole, crash-safely, so that a failure or a crash leaves the old month or the new one,
// never a torn record or a copy slot that differs from its day. A file too short for a slot
// grows to it, the slots it gains filled with the filler of `record`.
void WriteDaySlots(std::string_view name, const DayRecord& record,
                   std::initializer_list<int> slots);

// A day's record and the slot of its day.
struct SlotRecord {
  int slot = 0;
  DayRecord record;
};

// Writes several days into a month file as that many saves one after the other would: each
// into its slot and into the copy slot, a missing file created as CreateMonthFile creates
// it for the first of them, a short one grown as WriteDaySlots grows it. All of them in one
// crash-safe replacement, so that a crash leaves the old month or the month with every day.
void WriteMonthDays(std::string_view name, std::span<const SlotRecord> days);

// An existing month file, open for reading during one operation.
class MonthFile {
 public:
  explicit MonthFile(std::string_view name) : file_(name, kDayRecordBytes) {}

  void ReadDaySlot(int slot, DayRecord& buffer);
  // False, with `buffer` unchanged, when the file is too short for the slot.
  bool ReadDaySlotIfThere(int slot, DayRecord& buffer);
  void Close() { file_.Close(); }

 private:
  RecordFile file_;
};

}  // namespace horalis
