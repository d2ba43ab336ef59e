/*
 * Builds mask entries from numbers and UTF-8 text. DateEntry fills just the date, which is enough
 * for a look-up; StampEntry starts from it and adds the rest of the day.
 */
#include "stamp/stamp_entry.h"

#include <cstdint>

#include "common/clock_time.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "core/day_record.h"
#include "core/day_status.h"

namespace horalis {

std::string DefaultStatus(const CalendarDate& day) {
  switch (Weekday(day)) {
    case 6:
      return "7";
    case 7:
      return "9";
    default:
      return "0";
  }
}

bool IsStatusCode(std::string_view status) {
  // The size is tested first, so status[0] is never read from an empty text.
  return status.size() == 1 && kDayStatusCodes.find(status[0]) != std::string_view::npos;
}

std::string RemarkLineOf(std::string_view utf8) {
  std::string line = Utf8ToCp437(utf8);
  // The mask takes every key in capitals.
  for (char& c : line)
    c = static_cast<char>(UpCase(static_cast<std::uint8_t>(c)));
  // The length is set after the conversion, when each character is one byte; cutting the UTF-8
  // text could split an umlaut.
  line.resize(kRemarkLength, ' ');
  return line;
}

MaskEntry DateEntry(const CalendarDate& day) {
  MaskEntry entry;
  entry.dayText = TwoDigits(day.day);
  entry.monthText = TwoDigits(day.month) + " ";
  entry.yearText = FormatInteger(day.year);
  return entry;
}

MaskEntry StampEntry(const CalendarDate& day, int arrival, int leave, std::string_view status,
                     std::string_view remark) {
  MaskEntry entry = DateEntry(day);
  entry.arrival = ClockText(arrival);
  entry.leave = ClockText(leave);
  entry.status = std::string(status);
  entry.overtime = std::string(5, ' ');
  // All lines are blanked before the first is set, so the others are full width too.
  entry.remarks.fill(std::string(kRemarkLength, ' '));
  entry.remarks[0] = RemarkLineOf(remark);
  return entry;
}

}  // namespace horalis
