// The period an export covers, as given on the command line: a month ("1995.03", the name
// of its month file) or a year ("1995", the month files 1995.01 to 1995.12).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/calendar_date.h"

namespace horalis {

struct ExportPeriod {
  std::string year;  // four digits, 0001-9999
  int month = 0;     // 1-12 for a month, 0 for a whole year

  bool IsYear() const { return month == 0; }
  // "1995.03" or "1995", as typed.
  std::string Name() const;
};

// Four digits (not 0000, which no calendar has), optionally a full stop and a month 01-12;
// anything else is no period. Only digits and one full stop pass, so a period never names
// anything outside the current directory.
std::optional<ExportPeriod> ParsePeriod(std::string_view text);

// The name of a month file of the period's year: "1995.03".
std::string MonthFileOf(const ExportPeriod& period, int month);

// The first and the last day of the period: 1 January and 31 December of a year.
CalendarDate FirstDayOf(const ExportPeriod& period);
CalendarDate LastDayOf(const ExportPeriod& period);

}  // namespace horalis
