// The program's one calendar: a day of the Gregorian calendar, compared, stepped, written and
// read as ISO text (1995-03-06) and as the screens show it (06.03.1995), with its weekday,
// its ISO week and the lengths of months and years. The arithmetic is std::chrono's; the
// platform's clock, the account, the reports, the export and the tools all count with it.
#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace horalis {

struct CalendarDate {
  int year = 1;
  int month = 1;  // 1-12
  int day = 1;    // 1-31

  // Ordered as the calendar runs: by year, then month, then day.
  constexpr int Key() const { return (year * 100 + month) * 100 + day; }
  friend constexpr bool operator==(const CalendarDate& a, const CalendarDate& b) {
    return a.Key() == b.Key();
  }
  friend constexpr std::strong_ordering operator<=>(const CalendarDate& a, const CalendarDate& b) {
    return a.Key() <=> b.Key();
  }
};

// Every fourth year, but of the full centuries only every fourth (2000, not 1900).
bool IsLeapYear(int year);
// 28 to 31 days for a month 1-12 (29 in February of a leap year), 0 for any other month.
int DaysInMonth(int year, int month);
// 365 or 366.
int DaysInYear(int year);

// "Januar" ... "Dezember" of a month 1-12, in code page 437 ("März").
std::string_view GermanMonthName(int month);

// A real day of the years 1 to 9999.
bool IsValidDate(const CalendarDate& date);

// The day as std::chrono counts it, and back.
std::chrono::sys_days ToSysDays(const CalendarDate& date);
CalendarDate FromSysDays(std::chrono::sys_days days);

// Days counted from 1 January of the year 1 (day 0); the weekday and the steps follow it.
long DayNumber(const CalendarDate& date);
CalendarDate DateOfDayNumber(long number);
CalendarDate AddDays(const CalendarDate& date, long days);
// 1 Monday to 7 Sunday.
int Weekday(const CalendarDate& date);
// The day of its year, 1 for 1 January (the ordinal date of ISO 8601).
int OrdinalDay(const CalendarDate& date);
// The week of ISO 8601 (the week that holds the year's first Thursday is week 1); the last
// days of December may lie in week 1 of the next year, the first of January in the last
// week of the year before.
int IsoWeek(const CalendarDate& date);

// "1995-03-06", and back; anything but exactly that form of a real day does not read.
std::string IsoText(const CalendarDate& date);
std::optional<CalendarDate> ParseIsoDate(std::string_view text);
// "06.03.1995", and back: the form the screens show and take.
std::string GermanText(const CalendarDate& date);
std::optional<CalendarDate> ParseGermanDate(std::string_view text);

}  // namespace horalis
