// The figures of the HTML page against a month worked out by hand: the calendar's kinds
// and hover texts, the overtime balance, the month bars and their targets, the vacation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance_check.h"
#include "core/parameter_file.h"
#include "core/parameter_record.h"
#include "export/export_format.h"
#include "export/export_period.h"
#include "export/json_format.h"
#include "export/page_charts.h"
#include "export/page_data.h"
#include "page_month_fixture.h"
#include "support/temporary_directory.h"

namespace horalis::testing {
namespace {

PageData PageOf(const char* period, const ParameterRecord& parameters = DefaultParameters()) {
  return CollectPage(*ParsePeriod(period), parameters);
}

// A page of a year with March of every kind.
class PageData1995 : public MarchOfEveryKindTest {};

const CalendarCell& CellOf(const PageData& page, int month, int day) {
  return page.cells.at(static_cast<std::size_t>((month - 1) * 31 + day - 1));
}

TEST_F(PageData1995, CalendarCellsTellTheKindsOfDayApart) {
  const PageData page = PageOf("1995");
  ASSERT_EQ(page.cells.size(), 12u * 31u);
  struct Case {
    int day;
    CalendarKind kind;
    int weekday;  // 0 Monday
  };
  const Case cases[] = {
      {1, CalendarKind::kWorked, 2},
      {2, CalendarKind::kWorked, 3},
      {3, CalendarKind::kVacation, 4},
      {4, CalendarKind::kSaturday, 5},
      {5, CalendarKind::kEmpty, 6},
      {6, CalendarKind::kHalfVacation, 0},
      {7, CalendarKind::kSick, 1},
      {8, CalendarKind::kNote, 2},
      {9, CalendarKind::kForeignPassword, 3},
      {10, CalendarKind::kWorked, 4},
      {11, CalendarKind::kEmpty, 5},
      {12, CalendarKind::kSunday, 6},
      {13, CalendarKind::kDirectOvertime, 0},
      {14, CalendarKind::kHoliday, 1},
      {15, CalendarKind::kUnknownStatus, 2},
      {31, CalendarKind::kEmpty, 4},
  };
  for (const Case& c : cases) {
    const CalendarCell& cell = CellOf(page, 3, c.day);
    EXPECT_EQ(cell.kind, c.kind) << "March " << c.day;
    EXPECT_TRUE(cell.realDate) << "March " << c.day;
    EXPECT_EQ(cell.weekday, c.weekday) << "March " << c.day;
  }
  // Months without a file are days with nothing saved; February has no 29th to 31st.
  EXPECT_EQ(CellOf(page, 1, 1).kind, CalendarKind::kEmpty);
  EXPECT_EQ(CellOf(page, 1, 1).weekday, 6);  // 1 January 1995, a Sunday
  EXPECT_TRUE(CellOf(page, 2, 28).realDate);
  for (const int day : {29, 30, 31})
    EXPECT_FALSE(CellOf(page, 2, day).realDate) << "February " << day;
  EXPECT_FALSE(CellOf(page, 4, 31).realDate);
  EXPECT_TRUE(CellOf(page, 12, 31).realDate);
}

TEST(PageData, EveryStatusCodeHasTheKindOfItsMeaning) {
  const std::string codes[kCalendarKinds] = {"0456A", "1", "2CDE", "3", "B", "7FGH", "9IJK", "8"};
  for (std::size_t kind = 0; kind < 8; ++kind) {
    for (const char code : codes[kind]) {
      const DayStatus* const status = FindDayStatus(std::string(1, code));
      ASSERT_NE(status, nullptr) << code;
      EXPECT_EQ(KindOfStatus(*status), static_cast<CalendarKind>(kind)) << code;
    }
  }
}

TEST_F(PageData1995, HoverTextsShowTheDayAndNothingOfAnotherPassword) {
  const PageData page = PageOf("1995");
  struct Case {
    int day;
    std::string title;
  };
  const Case cases[] = {
      {1,
       "Mi 01.03.1995\n07:00 - 16:00\nStatus 0 Normaler Tag\nStunden 8,000, \u00DCberstunden "
       "0,800"},
      {3, "Fr 03.03.1995\nStatus 1 Urlaub\nStunden 7,200, \u00DCberstunden 0,000\nURLAUB"},
      {5, "So 05.03.1995\nnichts gespeichert"},
      {8, "Mi 08.03.1995\nNotiz\nStatus 0 Normaler Tag\nZahnarzt"},
      {9, "09.03.1995\nDAS PASSWORT FUER DIESEN TAG STIMMT NICHT !"},
      {10,
       "Fr 10.03.1995\n07:00 - 15:00\nStatus 0 Normaler Tag\nStunden 7,000, \u00DCberstunden "
       "-0,200\n" +
           kMarkupRemark},
      {13,
       "Mo 13.03.1995\nStatus 8 \u00DCberstunden\nStunden 2,500, \u00DCberstunden 2,500\n"
       "UEBERSTUNDEN - DIREKTEINGABE"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CellTitle(CellOf(page, 3, c.day)), c.title) << "March " << c.day;
}

TEST_F(PageData1995, BalanceAddsTheOvertimeDayByDay) {
  const PageData page = PageOf("1995");
  // dayOfYear, date, balance; 1 March 1995 is day 60
  const std::vector<BalancePoint> expected = {
      {60, "01.03.1995", 0.80}, {61, "02.03.1995", 0.85}, {62, "03.03.1995", 0.85},
      {63, "04.03.1995", 4.35}, {65, "06.03.1995", 4.35}, {66, "07.03.1995", 4.35},
      {69, "10.03.1995", 4.15}, {71, "12.03.1995", 5.15}, {72, "13.03.1995", 7.65},
      {73, "14.03.1995", 7.65}, {74, "15.03.1995", 7.65},
  };
  ExpectBalance(page.balance, expected);
}

// The target of a month is the account's: each day's hours less its overtime. March's
// half day of vacation (3 hours), its Saturday, Sunday and day of direct overtime are not
// full working days: 6 days of 7.2 hours and the half day's 3, 46.2, where the month's 9
// working days times 7.2 would be 64.8.
TEST_F(PageData1995, MonthBarsAgainstTheirTargets) {
  ParameterRecord parameters = DefaultParameters();
  // 2 May worked 8 hours, 3 May sick: the target is twice the hours per day.
  WriteMonthFile("1995.05", {Worked(2), Worked(3, "07:00", "16:00", "3")});
  const struct {
    const char* what;
    const char* hoursPerDay;
    double mayTarget;
  } cases[] = {
      {"the default", "7.20", 14.4},
      {"the digits after the point are hundredths", "8.05", 16.1},
      {"only one hour digit is read", "10.0", 2.0},
  };
  for (const auto& c : cases) {
    parameters[ParameterSlot::hoursPerDay] = c.hoursPerDay;
    const PageData page = PageOf("1995", parameters);
    const MonthBar& may = page.months[4];
    EXPECT_EQ(may.workingDays, 1) << c.what;
    EXPECT_NEAR(may.target, c.mayTarget, 1e-9) << c.what;
    EXPECT_NEAR(may.hours - may.target, may.overtime, 1e-9) << c.what;
    EXPECT_FALSE(page.months[3].hasFile) << c.what;
    EXPECT_EQ(page.months[3].target, 0) << c.what;
  }
  const PageData page = PageOf("1995");
  const MonthBar& march = page.months[2];
  EXPECT_TRUE(march.hasFile);
  EXPECT_EQ(march.workingDays, 9);
  EXPECT_NEAR(march.hours, 53.85, 1e-9);
  EXPECT_NEAR(march.target, 46.2, 1e-9);
  EXPECT_NEAR(march.overtime, 7.65, 1e-9);
  EXPECT_NEAR(page.months[4].hours, 8.0 + 7.2, 1e-9);
  // Without the account the bars are the page's own.
  EXPECT_NEAR(BarOf(page, 3).target, 46.2, 1e-9);
}

// With the working-time account on the page, its months are the bars: each day under the
// parameters of its own day, so that the differences add up to the overtime in its balance.
TEST_F(PageData1995, WithTheAccountTheBarsAreTheAccountsMonths) {
  PageData page = PageOf("1995");
  ExportAccount account;
  account.period.months.push_back({.year = 1995,
                                   .month = 3,
                                   .worked = AccountHours::Of(50),
                                   .overtime = AccountHours::Of(4),
                                   .balance = AccountHours::Of(10)});
  page.data.account = account;
  const MonthBar march = BarOf(page, 3);
  EXPECT_TRUE(march.hasFile);
  EXPECT_EQ(march.hours, 50);
  EXPECT_EQ(march.target, 46);
  EXPECT_EQ(march.overtime, 4);
  EXPECT_EQ(march.workingDays, 9);  // as the month overview counts them
  EXPECT_FALSE(BarOf(page, 4).hasFile);
}

TEST(PageData, IsoWeeks) {
  const struct {
    int year, month, day, week;
  } cases[] = {
      {1995, 1, 1, 52},  // a Sunday: the last week of 1994
      {1995, 1, 2, 1},    {1995, 3, 1, 9},  {1995, 3, 5, 9}, {1995, 3, 6, 10},
      {2004, 12, 31, 53}, {2005, 1, 2, 53}, {2005, 1, 3, 1},  // 2004 has 53 weeks
      {2008, 12, 29, 1},                                      // a Monday whose Thursday is in 2009
      {2020, 12, 31, 53}, {2021, 1, 3, 53}, {2021, 1, 4, 1}, {1996, 12, 30, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsoWeek({c.year, c.month, c.day}), c.week)
        << c.year << "-" << c.month << "-" << c.day;
}

// A month page's weeks: every week the month touches, cut at the month's ends, with the
// hours and overtime of its days under the current password (the note and the day under
// another password add nothing).
TEST_F(PageData1995, AMonthPageSumsItsCalendarWeeks) {
  const PageData page = PageOf("1995.03");
  const struct {
    int week, first, last;
    double hours, overtime;
  } expected[] = {
      {9, 1, 5, 8.0 + 7.25 + 7.2 + 3.5, 0.8 + 0.05 + 3.5},
      {10, 6, 12, 3.0 + 7.2 + 7.0 + 1.0, -0.2 + 1.0},
      {11, 13, 19, 2.5 + 7.2, 2.5},
      {12, 20, 26, 0, 0},
      {13, 27, 31, 0, 0},
  };
  ASSERT_EQ(page.weeks.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const WeekSum& week = page.weeks[i];
    EXPECT_EQ(week.week, expected[i].week) << i;
    EXPECT_EQ(week.firstDay, expected[i].first) << i;
    EXPECT_EQ(week.lastDay, expected[i].last) << i;
    EXPECT_NEAR(week.hours, expected[i].hours, 1e-9) << i;
    EXPECT_NEAR(week.overtime, expected[i].overtime, 1e-9) << i;
  }
  EXPECT_TRUE(PageOf("1995").weeks.empty());
  // The weekday of each row, the day under another password too: Wed 1st ... Wed 15th.
  const std::vector<int> weekdays = {2, 3, 4, 5, 0, 1, 3, 4, 6, 0, 1, 2};
  EXPECT_EQ(page.rowWeekdays, weekdays);
}

TEST_F(PageData1995, TotalsAreThoseOfTheJsonExport) {
  WriteMonthFile("1995.05", {Worked(2), Worked(3, "07:00", "16:00", "3")});
  for (const char* period : {"1995", "1995.03", "1995.05"}) {
    const PageData page = PageOf(period);
    const ExportData data = CollectPeriod(*ParsePeriod(period), DefaultParameters());
    EXPECT_EQ(FormatJson(page.data), FormatJson(data)) << period;
  }
  const Totals& totals = PageOf("1995").data.totals;
  EXPECT_NEAR(totals.totalHours, 53.85 + 15.2, 1e-9);
  EXPECT_EQ(totals.workingDays, 10);
}

TEST_F(PageData1995, VacationTakenCountsAsTheVacationOverviewDoes) {
  EXPECT_EQ(PageOf("1995").vacation.taken, 1.5);  // the 3rd and half of the 6th
  StoredDay foreign = Worked(2, "07:00", "16:00", "1");
  foreign.password = "other";
  const struct {
    const char* what;
    StoredDay day;
    double taken;  // in May, besides the 1.5 of March
  } cases[] = {
      {"a vacation day", Worked(2, "07:00", "16:00", "1"), 1},
      {"a half day without lunch", Worked(2, "07:00", "11:00", "D"), 0.5},
      {"a note with status 1, as the overview counts it", Note(2, {"Urlaub"}, "1"), 1},
      {"a vacation day under another password", foreign, 0},
      {"a sick day", Worked(2, "07:00", "16:00", "3"), 0},
  };
  for (const auto& c : cases) {
    WriteMonthFile("1995.05", {c.day});
    const PageData page = PageOf("1995");
    EXPECT_EQ(page.vacation.taken, 1.5 + c.taken) << c.what;
    // The default settings: 30 days new, 22 carried over, used up first.
    EXPECT_EQ(page.vacation.carriedOverLeft, 22 - 1.5 - c.taken) << c.what;
    EXPECT_EQ(page.vacation.entitlementLeft, 30) << c.what;
  }
}

TEST_F(PageData1995, AMonthPageHoldsItsOwnMonth) {
  const PageData page = PageOf("1995.03");
  EXPECT_EQ(page.month, 3);
  ASSERT_EQ(page.cells.size(), 31u);
  EXPECT_EQ(page.cells[0].kind, CalendarKind::kWorked);
  EXPECT_EQ(page.cells[0].details.date, "01.03.1995");
  EXPECT_EQ(page.cells[8].kind, CalendarKind::kForeignPassword);
  EXPECT_EQ(page.data.days.size(), 12u);  // saved days, notes and empty slots left out
  EXPECT_EQ(page.dailyTarget, 7.2);
}

}  // namespace
}  // namespace horalis::testing
