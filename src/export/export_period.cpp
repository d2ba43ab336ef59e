#include "export/export_period.h"

#include <algorithm>

#include "common/numbers.h"
#include "core/month_file.h"

namespace horalis {
namespace {

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string ExportPeriod::Name() const {
  return IsYear() ? year : MonthFileOf(*this, month);
}

std::optional<ExportPeriod> ParsePeriod(std::string_view text) {
  const std::string_view year = text.substr(0, 4);
  if (!IsCalendarYear(year)) return std::nullopt;
  if (text.size() == 4) return ExportPeriod{std::string(year), 0};
  if (text.size() != 7 || text[4] != '.') return std::nullopt;
  const std::string_view month = text.substr(5);
  if (!AllDigits(month)) return std::nullopt;
  const long number = IntegerOrZero(month);
  if (number < 1 || number > 12) return std::nullopt;
  return ExportPeriod{std::string(year), static_cast<int>(number)};
}

std::string MonthFileOf(const ExportPeriod& period, int month) {
  return YearMonthFileName(period.year, month);
}

CalendarDate FirstDayOf(const ExportPeriod& period) {
  return {static_cast<int>(IntegerOrZero(period.year)), period.IsYear() ? 1 : period.month, 1};
}

CalendarDate LastDayOf(const ExportPeriod& period) {
  const int year = static_cast<int>(IntegerOrZero(period.year));
  const int month = period.IsYear() ? 12 : period.month;
  return {year, month, DaysInMonth(year, month)};
}

}  // namespace horalis
