// The account's month of days as lines of text, the same on the screen and on the printer:
// a line per day with its status, times, Ist, Soll, difference and the balance at its end,
// a line per booking below its day, and a week line under the last day of each ISO week.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "account/account.h"

namespace horalis {

inline constexpr std::size_t kMonthLineWidth = 76;

enum class MonthLineKind : std::uint8_t {
  kDay,
  kMissing,  // a working day without a stored day: its target owed
  kWeek,
  kBooking,
};

struct MonthLine {
  CalendarDate date;  // the day; for a week or a booking line the day above it
  MonthLineKind kind = MonthLineKind::kDay;
  std::string text;  // kMonthLineWidth characters, code page 437
};

// "ARBEITSZEITKONTO März 1995"
std::string MonthTitle(int year, int month);
// "Übertrag aus Februar :     11.800": the balance at the end of the month before.
std::string MonthOpeningLine(const Account& account, int year, int month);
std::string MonthHeading();
// `workBegin` names status A's legend ("Vor 07:00").
std::vector<MonthLine> MonthLines(const Account& account, int year, int month,
                                  std::string_view workBegin);

}  // namespace horalis
