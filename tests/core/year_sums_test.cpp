// The year table's rule: a row per month with a file, counted under the current password
// and marked, the sums of the rows; the watch that follows the reading; the sick days,
// which are read the same way.
#include "core/year_sums.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/month_sums.h"
#include "core/sick_days.h"
#include "support/month_file_fixture.h"
#include "support/temporary_directory.h"

namespace horalis::testing {
namespace {

// Default parameters: 7.20 hours a day, lunch 0.75, coffee break 0.25, minute-exact.
class Year1995 : public ::testing::Test {
 protected:
  void SetUp() override {
    StoredDay foreign = Worked(2);
    foreign.password = "OTHER";
    // January: 07:00-16:00 is 9 - 0.75 - 0.25 = 8.0 hours, 0.8 overtime; a Saturday
    // 08:00-12:30 is 4.5 - 1.0 = 3.5 hours, all of them overtime. Both are working days.
    WriteMonthFile("1995.01", {Worked(2), Worked(7, "08:00", "12:30", "7")});
    // February: one day as in January, but the fillers were written under another
    // password: the month is marked although every day counts.
    WriteMonthFile("1995.02", {Worked(6)}, "OTHER");
    // March: a vacation day counts the target, 7.2 hours; a day under another password
    // counts nothing and marks the month.
    WriteMonthFile("1995.03", {Worked(1, "07:00", "16:00", "1"), foreign});
    // May: there, but it cannot be read.
    std::filesystem::create_directory("1995.05");
    // December: a half vacation day 07:00-11:00 is 4 - 1.0 = 3.0 hours without overtime
    // and a working day; a sick day counts the target, 7.2 hours, and is none.
    WriteMonthFile("1995.12",
                   {Worked(30, "07:00", "11:00", "2"), Worked(31, "07:00", "16:00", "3")});
    WriteMonthFile("1996.01", {Worked(2)});  // another year
  }

  TemporaryDirectory directory_;
  const ParameterRecord parameters_ = DefaultParameters();
};

struct Row {
  std::string name;
  double hours, overtime, vacation;
  int sick, saturdays, workingDays;
  std::string mark;
};

void ExpectTotals(const Totals& t, const Row& row) {
  EXPECT_NEAR(t.totalHours, row.hours, 1e-9);
  EXPECT_NEAR(t.totalOvertime, row.overtime, 1e-9);
  EXPECT_EQ(t.vacationDays, row.vacation);
  EXPECT_EQ(t.sickDays, row.sick);
  EXPECT_EQ(t.saturdays, row.saturdays);
  EXPECT_EQ(t.sundays, 0);
  EXPECT_EQ(t.workingDays, row.workingDays);
}

TEST_F(Year1995, RowsMarksAndSums) {
  const Row rows[] = {
      {"1995.01", 11.5, 4.3, 0, 0, 1, 2, ""},
      {"1995.02", 8.0, 0.8, 0, 0, 0, 1, "PASSWORT !"},
      {"1995.03", 7.2, 0, 1, 0, 0, 0, "PASSWORT !"},
      {"1995.05", 0, 0, 0, 0, 0, 0, "UNLESBAR !"},
      {"1995.12", 10.2, 0, 0.5, 1, 0, 1, ""},
  };
  const YearSums year = EvaluateYear("1995", parameters_);
  ASSERT_EQ(year.months.size(), std::size(rows));
  for (std::size_t n = 0; n < std::size(rows); ++n) {
    SCOPED_TRACE(rows[n].name);
    EXPECT_EQ(year.months[n].name, rows[n].name);
    EXPECT_EQ(year.months[n].month, std::stoi(rows[n].name.substr(5)));
    EXPECT_EQ(year.months[n].mark, rows[n].mark);
    ExpectTotals(year.months[n].totals, rows[n]);
  }
  // 11.5 + 8.0 + 7.2 + 10.2 = 36.9 hours, 4.3 + 0.8 = 5.1 overtime, 1.5 vacation days,
  // 2 + 1 + 1 = 4 working days.
  ExpectTotals(year.sums, {"", 36.9, 5.1, 1.5, 1, 1, 4, ""});
  EXPECT_TRUE(year.complete);
}

TEST_F(Year1995, EveryRowIsToldAsSoonAsItsMonthIsRead) {
  // Four months are read, 31 slots each, each slot asked for before it is read; May is
  // told without a slot read.
  std::string events;
  EvaluateYear("1995", parameters_,
               {[&] {
                  events += '?';
                  return true;
                },
                [&](const YearMonthRow& row) { events += "[" + row.name.substr(5) + "]"; }});
  const std::string month(31, '?');
  EXPECT_EQ(events, month + "[01]" + month + "[02]" + month + "[03]" + "[05]" + month + "[12]");
}

TEST_F(Year1995, AStopEndsTheYearWithTheRowsBeforeIt) {
  int asked = 0;
  std::vector<std::string> told;
  const YearSums year =
      EvaluateYear("1995", parameters_,
                   {[&] { return ++asked <= 31 + 5; },  // February's sixth slot is not read
                    [&](const YearMonthRow& row) { told.push_back(row.name); }});
  EXPECT_FALSE(year.complete);
  EXPECT_EQ(asked, 31 + 6);
  EXPECT_EQ(told, std::vector<std::string>{"1995.01"});
  ASSERT_EQ(year.months.size(), 1u);
}

TEST(YearSums, AYearNamingAnotherDirectoryHasNoMonths) {
  const TemporaryDirectory directory;
  std::filesystem::create_directory("19");
  WriteMonthFile("19/5.03", {Worked(1)});
  EXPECT_TRUE(EvaluateYear("19/5", DefaultParameters()).months.empty());
}

TEST(MonthSums, OwnDaysAndTheMarkOfAnotherPassword) {
  const TemporaryDirectory directory;
  StoredDay foreign = Worked(4);
  foreign.password = "OTHER";
  WriteMonthFile("1995.03", {Worked(3), foreign});
  const std::optional<MonthSums> month = EvaluateOwnDays("1995.03", DefaultParameters());
  ASSERT_TRUE(month);
  EXPECT_TRUE(month->foreignPassword);
  EXPECT_NEAR(month->totals.totalHours, 8.0, 1e-9);  // the 4th is not counted
  EXPECT_EQ(month->totals.workingDays, 1);

  int asked = 0;
  EXPECT_EQ(EvaluateOwnDays("1995.03", DefaultParameters(), [&] { return ++asked < 3; }),
            std::nullopt);
  EXPECT_EQ(asked, 3);
}

TEST_F(Year1995, SickDaysUnderTheCurrentPasswordOnly) {
  StoredDay foreignSick = Worked(9, "07:00", "16:00", "3");
  foreignSick.password = "OTHER";
  WriteMonthFile("1995.06", {Worked(8, "07:00", "16:00", "3"), foreignSick, Worked(10)});
  std::vector<std::string> told;
  const SickDayYear year = ReadSickDays(
      "1995", parameters_, {nullptr, [&](const SickDay& d) {
                              told.push_back(std::to_string(d.day) + "." + std::to_string(d.month));
                            }});
  const std::vector<std::string> expected = {"8.6", "31.12"};
  EXPECT_EQ(told, expected);
  ASSERT_EQ(year.days.size(), 2u);
  EXPECT_TRUE(year.foreignPassword) << "the 9th of June";
  EXPECT_EQ(year.unreadableMonths, std::vector<int>{5});
  EXPECT_TRUE(year.complete);

  int asked = 0;
  const SickDayYear stopped = ReadSickDays("1995", parameters_, {[&] { return ++asked < 10; }, {}});
  EXPECT_FALSE(stopped.complete);
  EXPECT_EQ(asked, 10);
}

}  // namespace
}  // namespace horalis::testing
