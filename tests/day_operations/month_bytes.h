// Month files as the tests expect them on the disk, built and read byte by byte without
// the program's own record code: a wrong offset, length byte or filler there shows here.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "support/default_password.h"

namespace horalis::testing {

inline constexpr std::size_t kRecordSize = 451;
inline constexpr int kSlotCount = 41;
inline constexpr int kCopySlotNumber = 35;
inline constexpr std::size_t kFileSize = kRecordSize * kSlotCount;  // 18,491 bytes
inline constexpr std::size_t kRemarkWidth = 52;

// A text in the record: a length byte at `offset`, then `capacity` character bytes.
struct TextPlace {
  const char* name;
  std::size_t offset;
  std::size_t capacity;
};

namespace place {
inline constexpr TextPlace kDayMark{"DayMark", 0, 10};
inline constexpr TextPlace kMonthText{"MonthText", 11, 10};
inline constexpr TextPlace kYearText{"YearText", 22, 10};
inline constexpr TextPlace kArriveTime{"ArriveTime", 33, 5};
inline constexpr TextPlace kLeaveTime{"LeaveTime", 39, 5};
inline constexpr TextPlace kOvertimeText{"OvertimeText", 45, 5};
inline constexpr std::array<TextPlace, 5> kRemark{{{"Remark 1", 51, 52},
                                                   {"Remark 2", 104, 52},
                                                   {"Remark 3", 157, 52},
                                                   {"Remark 4", 210, 52},
                                                   {"Remark 5", 263, 52}}};
inline constexpr TextPlace kStatus{"Status", 316, 2};
inline constexpr std::size_t kReservedFirst = 319;
inline constexpr std::size_t kReservedLast = 444;
inline constexpr TextPlace kPassword{"Password", 445, 5};
}  // namespace place

// A remark line as the mask stores it: the code page 437 form of `utf8`, padded with
// blanks to 52 characters.
std::string RemarkLine(std::string_view utf8 = "");

// The texts of one record (code page 437). The defaults are those of March 1995 with
// the default password, times 00:00, status 0, no overtime, blank remark lines.
struct RecordTexts {
  std::string dayMark = "##";
  std::string monthText = "03 ";
  std::string yearText = "1995";
  std::string arriveTime = "00:00";
  std::string leaveTime = "00:00";
  std::string overtimeText = "     ";
  std::array<std::string, 5> remarks{RemarkLine(), RemarkLine(), RemarkLine(), RemarkLine(),
                                     RemarkLine()};
  std::string status = "0";
  std::string password{kDefaultPassword};
};

// The 451 bytes: every text behind its length byte, zero bytes after each text and in
// the reserved part.
std::string RecordBytes(const RecordTexts& texts);

// The filler a new month file gets in its other slots: the saved record with "##",
// 00:00 to 00:00 and status 0.
RecordTexts FillerOf(RecordTexts texts);

// A new month file: fillers of `saved`, and `saved` itself in `daySlot` and slot 35.
std::string NewMonthFile(const RecordTexts& saved, int daySlot);

// One slot of a file's bytes; the file with one slot replaced.
std::string SlotBytes(std::string_view file, int slot);
std::string WithSlot(std::string file, int slot, const RecordTexts& texts);
// A whole file after a save (or a note) of `saved` into `daySlot`: the day in its slot and
// in the copy slot 35, the other slots as they were.
std::string WithSavedDay(std::string file, int daySlot, const RecordTexts& saved);

// What saving `saved` into `slot` makes of a file that ends before the copy slot: its bytes
// with the day in place, a record cut short completed from `filler`, filler records up to
// the copy slot, and `saved` in it.
std::string AfterSaveIntoShortFile(std::string_view shortFile, int slot, const RecordTexts& saved,
                                   const RecordTexts& filler);

// The text of a place, as its length byte says.
std::string StoredText(std::string_view record, TextPlace where);

// Compares a stored record place by place with the expected texts, naming the place that
// differs; `what` says which record it is.
void ExpectRecord(std::string_view record, const RecordTexts& expected, const std::string& what);

// Compares two whole files slot by slot, naming the first slots that differ.
void ExpectSameFile(std::string_view actual, std::string_view expected, const std::string& what);

}  // namespace horalis::testing
