// The twelve months of a year added up one after the other, as the year overview and the
// year printout show them: a row per month that has a file, and the sums of the year.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/foreign_password.h"
#include "core/parameter_record.h"
#include "core/totals.h"
#include "core/year_reading.h"

namespace horalis {

// The mark of a month whose file is there but cannot be read: its row counts nothing.
inline constexpr std::string_view kUnreadableMark = "UNLESBAR !";

struct YearMonthRow {
  int month = 0;     // 1-12
  std::string name;  // the month file, "1995.03"
  Totals totals;     // the month's, as EvaluateOwnDays counts them; zero when unreadable
  std::string mark;  // empty, kForeignPasswordMark or kUnreadableMark
};

struct YearSums {
  std::vector<YearMonthRow> months;  // the months that have a file, in order
  Totals sums;                       // the rows added up
  bool complete = true;  // false when `goOn` stopped the reading: the rows are those before
};

// Every month of the year with a file becomes a row, told to `watch` as soon as its month
// is read; `goOn` is asked before each slot. A year typed with "/" or a NUL names no file of
// the directory: every month is missing.
YearSums EvaluateYear(std::string_view yearText, const ParameterRecord& parameters,
                      const YearWatch<YearMonthRow>& watch = {});

}  // namespace horalis
