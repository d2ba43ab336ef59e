// The program's calendar: day numbers, steps, weekdays, ISO weeks, and the dates as text.
#include "common/calendar_date.h"

#include <gtest/gtest.h>

#include <string>

#include "support/calendar_date_printer.h"

namespace horalis {
namespace {

// The day after `date`, counted by hand from the month lengths.
CalendarDate NextDay(const CalendarDate& date) {
  // Does without day numbers, so it can check them, but it relies on DaysInMonth, which the leap
  // year test covers. There is no upper limit: after 9999-12-31 comes 10000-01-01, which the loop
  // below computes at its end but never compares.
  if (date.day < DaysInMonth(date.year, date.month)) return {date.year, date.month, date.day + 1};
  if (date.month < 12) return {date.year, date.month + 1, 1};
  return {date.year + 1, 1, 1};
}

TEST(CalendarDate, EveryDayFromTheYear1To9999) {
  constexpr CalendarDate kLast{9999, 12, 31};
  // 9999 years of 365 days, a leap day every 4th year but not every 100th, every 400th.
  constexpr long kLastNumber = 9999L * 365 + 9999 / 4 - 9999 / 100 + 9999 / 400 - 1;
  EXPECT_EQ(DayNumber({1, 1, 1}), 0);
  // The count works out as 3649635 + 2499 - 99 + 24 = 3652059 days, and since the first day is
  // number 0, the last one is 3652058.
  EXPECT_EQ(DayNumber(kLast), kLastNumber);
  CalendarDate expected{1, 1, 1};
  long wrong = 0;
  for (long number = 0; number <= kLastNumber; ++number) {
    const CalendarDate date = DateOfDayNumber(number);
    // Each day is checked in both directions, number to date and date to number, and must count as
    // valid.
    if (date != expected || DayNumber(date) != number || !IsValidDate(date)) {
      // The counter rises for every wrong day, but only the first five are printed; an error of
      // one day would otherwise print millions of lines.
      if (++wrong <= 5)
        ADD_FAILURE() << number << ": " << IsoText(date) << ", expected " << IsoText(expected);
    }
    // Steps from the expected date, not from the computed one, so a single wrong result does not
    // shift the days after it.
    expected = NextDay(expected);
  }
  EXPECT_EQ(wrong, 0);
}

TEST(CalendarDate, LeapYears) {
  // 1900 and 2100 divide by 100 but not by 400, 2000 and 2400 by both. The years 1 and 4 show that
  // the same rule reaches back to the start of the calendar.
  const struct {
    int year;
    bool leap;
  } cases[] = {{1900, false}, {2000, true}, {2023, false}, {2024, true},
               {2100, false}, {2400, true}, {1, false},    {4, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
    EXPECT_EQ(DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    EXPECT_EQ(IsValidDate({c.year, 2, 29}), c.leap) << c.year;
  }
  EXPECT_EQ(DaysInMonth(2024, 4), 30);
  EXPECT_EQ(DaysInMonth(2024, 12), 31);
  // A month outside 1 to 12 has no days at all instead of causing an error.
  EXPECT_EQ(DaysInMonth(2024, 13), 0);
  EXPECT_EQ(DaysInMonth(2024, 0), 0);
}

TEST(CalendarDate, KnownDays) {
  // Fixed values that do not depend on the walk above. Day 0 is a Monday, so the weekday is the
  // number modulo 7, plus 1: 719162 leaves 3, which makes 1970-01-01 a Thursday, 4.
  const struct {
    CalendarDate date;
    long number;  // days after 0001-01-01
    int weekday;  // 1 Monday to 7 Sunday
  } cases[] = {
      {{1, 1, 1}, 0, 1},
      {{1970, 1, 1}, 719162, 4},
      {{1995, 3, 6}, 728357, 1},
      {{2000, 2, 29}, 730178, 2},
      {{2024, 1, 1}, 738885, 1},
      {{2025, 6, 15}, 739416, 7},
      {{9999, 12, 31}, 3652058, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(IsoText(c.date));
    EXPECT_EQ(DayNumber(c.date), c.number);
    EXPECT_EQ(Weekday(c.date), c.weekday);
  }
}

TEST(CalendarDate, Steps) {
  EXPECT_EQ(AddDays({2024, 2, 28}, 1), (CalendarDate{2024, 2, 29}));
  EXPECT_EQ(AddDays({2023, 2, 28}, 1), (CalendarDate{2023, 3, 1}));
  EXPECT_EQ(AddDays({2024, 12, 31}, 1), (CalendarDate{2025, 1, 1}));
  EXPECT_EQ(AddDays({2025, 1, 1}, -1), (CalendarDate{2024, 12, 31}));
  // The 366 days back to the same date of the year before include 29 February 2024.
  EXPECT_EQ(AddDays({2024, 3, 1}, -366), (CalendarDate{2023, 3, 1}));
  EXPECT_EQ(AddDays({2024, 3, 1}, 0), (CalendarDate{2024, 3, 1}));
  // In both pairs the earlier date has the larger day, and here the larger month as well, so the
  // order must go by year, then month, then day.
  EXPECT_LT((CalendarDate{2024, 12, 31}), (CalendarDate{2025, 1, 1}));
  EXPECT_LT((CalendarDate{2024, 2, 29}), (CalendarDate{2024, 3, 1}));
}

// Weeks of ISO 8601 where they are easy to get wrong: the turns of the years, a year of 53
// weeks, and a 1 January in the last week of the year before.
TEST(CalendarDate, IsoWeeksAndOrdinalDays) {
  // The week comes without its year, which can differ from the date's own: 1995-01-01 is a Sunday
  // and lies in week 52 of 1994, while 2008-12-29 is already in week 1 of 2009. The ordinal day
  // stays in the calendar year, as in 31 + 28 + 5 = 64 for 5 March 1995.
  const struct {
    CalendarDate date;
    int week;
    int ordinal;
  } cases[] = {
      {{1995, 1, 1}, 52, 1},     {{1995, 1, 2}, 1, 2},      {{1995, 3, 5}, 9, 64},
      {{2004, 12, 31}, 53, 366}, {{2005, 1, 2}, 53, 2},     {{2005, 1, 3}, 1, 3},
      {{2008, 12, 29}, 1, 364},  {{2020, 12, 31}, 53, 366}, {{2021, 1, 4}, 1, 4},
      {{2026, 12, 31}, 53, 365}, {{2027, 1, 4}, 1, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(IsoText(c.date));
    EXPECT_EQ(IsoWeek(c.date), c.week);
    EXPECT_EQ(OrdinalDay(c.date), c.ordinal);
  }
  EXPECT_EQ(DaysInYear(2024), 366);
  EXPECT_EQ(DaysInYear(2100), 365);
  EXPECT_EQ(FromSysDays(ToSysDays({1995, 3, 5})), (CalendarDate{1995, 3, 5}));
}

TEST(CalendarDate, IsoText) {
  EXPECT_EQ(IsoText({1995, 3, 6}), "1995-03-06");
  EXPECT_EQ(IsoText({1, 1, 1}), "0001-01-01");
  EXPECT_EQ(ParseIsoDate("1995-03-06"), (CalendarDate{1995, 3, 6}));
  EXPECT_EQ(ParseIsoDate("0001-01-01"), (CalendarDate{1, 1, 1}));
  EXPECT_EQ(ParseIsoDate("2024-02-29"), (CalendarDate{2024, 2, 29}));
  // Several of these have the right length of ten characters and fail for another reason: a wrong
  // separator, a day that does not exist, or a sign where a digit belongs, as in "+995-03-06",
  // which a lenient number reader would accept.
  for (const std::string text :
       {"",           "1995-3-06",  "1995-03-6",  "95-03-06",   "1995-03-06 ", " 1995-03-06",
        "1995/03/06", "1995.03.06", "06.03.1995", "1995-02-29", "2024-02-30",  "2024-04-31",
        "2024-13-01", "2024-00-01", "2024-01-00", "0000-01-01", "+995-03-06",  "-995-03-06",
        "1995-+3-06", "1995-03-+6", "199a-03-06", "19950306xx"})
    EXPECT_EQ(ParseIsoDate(text), std::nullopt) << '"' << text << '"';
}

TEST(CalendarDate, GermanText) {
  EXPECT_EQ(GermanText({1995, 3, 6}), "06.03.1995");
  EXPECT_EQ(GermanText({2024, 12, 31}), "31.12.2024");
  // The year in four digits, as the date reads back.
  EXPECT_EQ(GermanText({1, 1, 2}), "02.01.0001");
  EXPECT_EQ(GermanText({999, 12, 31}), "31.12.0999");
  // Padding the year to four digits is what makes this round trip possible, since the reader
  // refuses a shorter year such as "06.03.95".
  EXPECT_EQ(ParseGermanDate(GermanText({1, 1, 2})), (CalendarDate{1, 1, 2}));
  EXPECT_EQ(ParseGermanDate("06.03.1995"), (CalendarDate{1995, 3, 6}));
  EXPECT_EQ(ParseGermanDate("29.02.2024"), (CalendarDate{2024, 2, 29}));
  for (const std::string text :
       {"", "6.3.1995", "06.03.95", "06.03.1995 ", "06-03-1995", "1995-03-06", "29.02.2023",
        "31.04.2024", "00.01.2024", "01.13.2024", "01.01.0000", "+6.03.1995", "06.03.+995",
        "0a.03.1995"})
    EXPECT_EQ(ParseGermanDate(text), std::nullopt) << '"' << text << '"';
}

TEST(CalendarDate, InvalidDates) {
  // A CalendarDate can hold numbers that are no date, and IsValidDate has to tell. The last two
  // cases pass a plain limit of 31 days and fail only by the length of their month.
  for (const CalendarDate date :
       {CalendarDate{0, 1, 1}, CalendarDate{10000, 1, 1}, CalendarDate{2024, 0, 1},
        CalendarDate{2024, 13, 1}, CalendarDate{2024, 1, 0}, CalendarDate{2024, 1, 32},
        CalendarDate{2023, 2, 29}, CalendarDate{2024, 6, 31}})
    EXPECT_FALSE(IsValidDate(date)) << date.year << "-" << date.month << "-" << date.day;
  EXPECT_TRUE(IsValidDate({9999, 12, 31}));
  EXPECT_TRUE(IsValidDate({1, 1, 1}));
}

}  // namespace
}  // namespace horalis
