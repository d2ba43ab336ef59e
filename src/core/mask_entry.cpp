#include "core/mask_entry.h"

#include "common/calendar_date.h"
#include "common/numbers.h"
#include "core/month_file.h"

namespace horalis {

long MaskEntry::Day() const {
  return IntegerOrZero(dayText);
}

long MaskEntry::Month() const {
  return IntegerOrZero(std::string_view(monthText).substr(0, 2));
}

std::string MaskEntry::FileName() const {
  return MonthFileName(yearText, monthText);
}

namespace {

constexpr long kLongestMonth = 31;  // days

// One part of a time (hours or minutes): its value, 0 when it does not convert.
struct TimePart {
  explicit TimePart(std::string_view text)
      : converted(ParseInteger(text).has_value()), value(IntegerOrZero(text)) {}
  bool converted;
  long value;
};

struct Check {
  bool fails;
  const char* message;
};

template <std::size_t N>
std::optional<std::string> FirstFailing(const std::array<Check, N>& checks) {
  for (const Check& check : checks) {
    if (check.fails) return check.message;
  }
  return std::nullopt;
}

// The checks of the date as the look-up makes them, the month before the day; `lastDay`
// is the greatest day allowed.
std::array<Check, 4> DateChecks(const MaskEntry& entry, long lastDay) {
  const long day = entry.Day();
  const long month = entry.Month();
  return {{{month < 1, "Monatseingabe ist falsch !"},
           {month > 12, "Monatseingabe ist zu gross !"},
           {day < 1, "Datumseingabe ist falsch !"},
           {day > lastDay, "Datumseingabe ist zu gross !"}}};
}

// The last day of the typed month; 31 while the year or the month is none, whose own
// message then wins.
long LastDayOfMonth(const MaskEntry& entry) {
  const long month = entry.Month();
  if (!IsCalendarYear(entry.yearText) || month < 1 || month > 12) return kLongestMonth;
  return DaysInMonth(static_cast<int>(IntegerOrZero(entry.yearText)), static_cast<int>(month));
}

}  // namespace

std::optional<std::string> RejectionMessage(const MaskEntry& entry, std::string_view statusCodes) {
  // Characters 1-2 are the hours, 4-5 the minutes; the one between is not looked at.
  const auto piece = [](std::string_view text, std::size_t first) {
    return first < text.size() ? text.substr(first, 2) : std::string_view{};
  };
  const TimePart arriveHour(piece(entry.arrival, 0));
  const TimePart arriveMinute(piece(entry.arrival, 3));
  const TimePart leaveHour(piece(entry.leave, 0));
  const TimePart leaveMinute(piece(entry.leave, 3));
  const bool statusValid =
      entry.status.size() == 1 && statusCodes.find(entry.status[0]) != std::string_view::npos;
  const auto dates = DateChecks(entry, LastDayOfMonth(entry));
  // The year outranks the month as the month outranks the day.
  const std::array<Check, 16> checks = {{
      {!leaveHour.converted, "Gehtzeit-Stunde ist falsch !"},
      {!statusValid, "Falsche Statuseingabe !"},
      {leaveMinute.value > 59, "Gehtzeit-Minute >59  !"},
      {arriveMinute.value > 59, "Kommtzeit-Minute >59  !"},
      {leaveHour.value > 24, "Gehtzeit-Stunde >24  !"},
      {arriveHour.value > 24, "Kommtzeit-Stunde >24  !"},
      {leaveHour.value < arriveHour.value, "Kommtzeit > Gehtzeit  !"},
      {!leaveMinute.converted, "Gehtzeit-Minute ist falsch !"},
      {!arriveMinute.converted, "Kommtzeit-Minute ist falsch !"},
      {!arriveHour.converted, "Kommtzeit-Stunde ist falsch !"},
      {!IsCalendarYear(entry.yearText), kWrongYearMessage},
      dates[0],
      dates[1],
      dates[2],
      dates[3],
      {!IsSafeFileName(entry.FileName()), kUnsafeNameMessage},
  }};
  return FirstFailing(checks);
}

std::optional<std::string> DateRangeMessage(const MaskEntry& entry) {
  return FirstFailing(DateChecks(entry, kLongestMonth));
}

}  // namespace horalis
