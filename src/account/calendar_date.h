// A day of the Gregorian calendar as the account counts with it: compared, stepped, written
// and read as ISO text (1995-03-06), and the weekday.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "common/month_length.h"  // IsLeapYear, DaysInMonth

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

// "Januar" ... "Dezember" of a month 1-12, in code page 437 ("März").
std::string_view GermanMonthName(int month);

// A real day of the years 1 to 9999.
bool IsValidDate(const CalendarDate& date);

// Days counted from 1 January of the year 1 (day 0); the weekday and the steps follow it.
long DayNumber(const CalendarDate& date);
CalendarDate DateOfDayNumber(long number);
CalendarDate AddDays(const CalendarDate& date, long days);
// 1 Monday to 7 Sunday.
int Weekday(const CalendarDate& date);

// "1995-03-06", and back; anything but exactly that form of a real day does not read.
std::string IsoText(const CalendarDate& date);
std::optional<CalendarDate> ParseIsoDate(std::string_view text);
// "06.03.1995", and back: the form the screens show and take.
std::string GermanText(const CalendarDate& date);
std::optional<CalendarDate> ParseGermanDate(std::string_view text);

}  // namespace horalis
