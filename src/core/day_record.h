// The record of one day in a month file: 451 bytes of texts, each a length byte followed
// by exactly its capacity of characters (code page 437). Bytes beyond a text's length and
// the reserved bytes carry no meaning; this program writes them as zero.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace horalis {

inline constexpr std::size_t kDayRecordBytes = 451;
inline constexpr std::size_t kRemarkLines = 5;
inline constexpr std::size_t kRemarkLength = 52;

// Where a text lives in the record and how many characters it may hold.
struct DayField {
  std::size_t offset;
  std::size_t capacity;
};

namespace day_field {
inline constexpr DayField kDayMark{0, 10};
inline constexpr DayField kMonthText{11, 10};
inline constexpr DayField kYearText{22, 10};
inline constexpr DayField kArriveTime{33, 5};
inline constexpr DayField kLeaveTime{39, 5};
inline constexpr DayField kOvertimeText{45, 5};
inline constexpr std::array<DayField, kRemarkLines> kRemark{
    {{51, 52}, {104, 52}, {157, 52}, {210, 52}, {263, 52}}};
inline constexpr DayField kStatus{316, 2};
// 319-444: reserved
inline constexpr DayField kPassword{445, 5};
}  // namespace day_field

// Markers in DayMark.
inline constexpr std::string_view kEmptyDayMarker = "##";
inline constexpr std::string_view kNoteMarker = "N#";

using DayRecordBytes = std::array<std::uint8_t, kDayRecordBytes>;

struct DayRecord {
  DayRecordBytes bytes{};

  // The text of a field; a length byte above the capacity is read as the capacity.
  std::string Text(DayField field) const;
  // Sets a field, cut to its capacity; the unused character bytes become zero.
  void SetText(DayField field, std::string_view text);

  std::string Remark(std::size_t line) const { return Text(day_field::kRemark[line]); }
  bool RemarksBlank() const;

  bool operator==(const DayRecord&) const = default;
};

}  // namespace horalis
