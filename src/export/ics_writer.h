// The pieces of an iCalendar file (RFC 5545) that every calendar reads the same: text
// values escaped, content lines folded at 75 octets, CR LF line ends, times in UTC.
#pragma once

#include <string>
#include <string_view>

#include "common/calendar_date.h"

namespace horalis {

// A moment in UTC, to the second.
struct UtcTime {
  CalendarDate date;
  int hour = 0;    // 0-23
  int minute = 0;  // 0-59
  int second = 0;  // 0-60
};

// A TEXT value: backslash, semicolon and comma escaped with a backslash, a line end (LF,
// CR LF or a lone CR) as "\n"; other control characters but the tab, which a TEXT value
// may not hold, are left out. The text must be UTF-8 and stays so.
std::string IcsText(std::string_view text);

// A content line "NAME;PARAM=...:value" as written: folded so that no line holds more than
// 75 octets without its CR LF (each continuation line begins with one blank), never
// inside a UTF-8 sequence, every line ended with CR LF.
std::string IcsLine(std::string_view line);

// "19950303", a DATE value.
std::string IcsDate(const CalendarDate& date);
// "19950305T101500Z", a DATE-TIME value in UTC.
std::string IcsUtcTime(const UtcTime& time);

}  // namespace horalis
