/*
 * Turns calendar days into std::chrono day counts and into text, and back. Stepping, weekdays and
 * differences go through ToSysDays, and results that are dates come back through FromSysDays, so
 * month ends and leap years need no handling here. The two readers check the shape of the text
 * first and then let Checked refuse days that don't exist. The arithmetic doesn't check its input,
 * so a date assembled by hand belongs through IsValidDate first.
 */
#include "common/calendar_date.h"

#include <algorithm>
#include <cstdio>

#include "common/numbers.h"

namespace horalis {
namespace {

using std::chrono::sys_days;

// 0001-01-01, day 0 of DayNumber.
constexpr sys_days kFirstDay =
    sys_days{std::chrono::year{1} / std::chrono::January / std::chrono::day{1}};

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Needs text that passed AllDigits, since any other character would add a wrong amount. "1995"
// grows as 1, 19, 199, 1995.
int Digits(std::string_view text) {
  int value = 0;
  for (const char c : text)
    value = value * 10 + (c - '0');
  return value;
}

std::optional<CalendarDate> Checked(const CalendarDate& date) {
  if (!IsValidDate(date)) return std::nullopt;
  return date;
}

}  // namespace

bool IsLeapYear(int year) {
  return std::chrono::year{year}.is_leap();
}

int DaysInMonth(int year, int month) {
  // Without this test a month like 13 would reach std::chrono, where the last day of an invalid
  // month is unspecified.
  if (month < 1 || month > 12) return 0;
  const auto last = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                    std::chrono::last;
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

int DaysInYear(int year) {
  return IsLeapYear(year) ? 366 : 365;
}

std::string_view GermanMonthName(int month) {
  // \x84 is the code page 437 byte of ä; the escape ends at r, which is no hex digit.
  static constexpr std::string_view kNames[] = {"Januar",    "Februar", "M\x84rz",  "April",
                                                "Mai",       "Juni",    "Juli",     "August",
                                                "September", "Oktober", "November", "Dezember"};
  return month >= 1 && month <= 12 ? kNames[month - 1] : std::string_view();
}

bool IsValidDate(const CalendarDate& date) {
  return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
         date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

sys_days ToSysDays(const CalendarDate& date) {
  return sys_days{std::chrono::year{date.year} /
                  std::chrono::month{static_cast<unsigned>(date.month)} /
                  std::chrono::day{static_cast<unsigned>(date.day)}};
}

CalendarDate FromSysDays(sys_days days) {
  const std::chrono::year_month_day date{days};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

long DayNumber(const CalendarDate& date) {
  return static_cast<long>((ToSysDays(date) - kFirstDay).count());
}

CalendarDate DateOfDayNumber(long number) {
  return FromSysDays(kFirstDay + std::chrono::days{number});
}

// The result isn't held to the years 1 to 9999: one day before 0001-01-01 falls in year 0.
CalendarDate AddDays(const CalendarDate& date, long days) {
  return FromSysDays(ToSysDays(date) + std::chrono::days{days});
}

// iso_encoding gives Sunday as 7, not 0; IsoWeek's step to Thursday depends on that.
int Weekday(const CalendarDate& date) {
  return static_cast<int>(std::chrono::weekday{ToSysDays(date)}.iso_encoding());
}

int OrdinalDay(const CalendarDate& date) {
  return static_cast<int>(DayNumber(date) - DayNumber({date.year, 1, 1})) + 1;
}

int IsoWeek(const CalendarDate& date) {
  // The week belongs to the year of its Thursday.
  const CalendarDate thursday = AddDays(date, 4 - Weekday(date));
  // Friday 2021-01-01 steps back one day to Thursday 2020-12-31, day 366 of its year: 365 / 7 + 1
  // is week 53.
  return (OrdinalDay(thursday) - 1) / 7 + 1;
}

std::string IsoText(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::optional<CalendarDate> ParseIsoDate(std::string_view text) {
  // The length comes first, because the indexing and the cuts below rely on ten characters.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::string_view year = text.substr(0, 4);
  const std::string_view month = text.substr(5, 2);
  const std::string_view day = text.substr(8, 2);
  if (!AllDigits(year) || !AllDigits(month) || !AllDigits(day)) return std::nullopt;
  return Checked({Digits(year), Digits(month), Digits(day)});
}

std::string GermanText(const CalendarDate& date) {
  // Four digits for the year, as ParseGermanDate reads it back: 02.01.0001.
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
  return text;
}

std::optional<CalendarDate> ParseGermanDate(std::string_view text) {
  if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
  const std::string_view day = text.substr(0, 2);
  const std::string_view month = text.substr(3, 2);
  const std::string_view year = text.substr(6, 4);
  // Refuses signs and blanks inside the parts, so Digits sees only figures.
  if (!AllDigits(year) || !AllDigits(month) || !AllDigits(day)) return std::nullopt;
  return Checked({Digits(year), Digits(month), Digits(day)});
}

}  // namespace horalis
