// The account adds hours exactly: thirty days of 6 minutes' overtime each (0.1 hour, no
// binary fraction) are 3 hours, not a hair more, and a cap at 3 hours then cuts nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "account/account.h"
#include "support/account_calendars.h"
#include "support/file_bytes.h"
#include "support/month_file_fixture.h"
#include "support/parameter_records.h"
#include "support/temporary_directory.h"

namespace horalis {

// A figure of a failed expectation in hours and units.
void PrintTo(AccountHours hours, std::ostream* out) {
  *out << hours.Hours() << " h (" << hours.Units() << " units)";
}

namespace {

AccountHours Hours(long hours) {
  return AccountHours::FromUnits(hours * AccountHours::kUnitsPerHour);
}

TEST(AccountExactSums, ThirtyTenthsCappedAtTheirSum) {
  testing::TemporaryDirectory directory;
  std::vector<testing::StoredDay> days;
  for (int slot = 1; slot <= 30; ++slot)
    days.push_back(testing::Worked(slot, "07:00", "15:06"));  // 8.1 hours, 0.1 overtime
  testing::WriteMonthFile("2025.01", days);
  const ParameterRecord today = testing::EightHoursWithoutBreaks();
  const ParameterHistory history = ParameterHistory::Starting(today);
  const BookingFile bookings = BookingFile::Decode("2025-01-31;KAPPUNG;3;Grenze\n");
  const Account account(ReadStoredDays(history, today), bookings, history, today, VacationLapse{},
                        CalendarDate{2025, 6, 15}, testing::StoredDaysOnly());

  const AccountPeriod year = account.Year(2025);
  const AccountMonth& january = year.months.front();
  EXPECT_EQ(january.overtime, Hours(3));
  EXPECT_EQ(january.worked, Hours(243));
  EXPECT_EQ(january.Target(), Hours(240));
  ASSERT_EQ(year.bookings.size(), 1U);
  EXPECT_EQ(year.bookings.front().applied, Hours(0));  // the balance is at the cap, not above
  EXPECT_EQ(january.expired, Hours(0));
  EXPECT_EQ(january.balance, Hours(3));
  EXPECT_EQ(account.BalanceAtEndOf({2025, 1, 30}), Hours(3));
  EXPECT_EQ(year.closing, Hours(3));
  EXPECT_FALSE(year.DiffersFromOverview());
}

// The same as days handed over as 0.1 each: added up as they come, they would be 3 hours and
// a residue that the cap at 3 hours would cut.
TEST(AccountExactSums, TheCapCutsNoResidue) {
  StoredDays days;
  for (int date = 1; date <= 30; ++date) {
    AccountDay day;
    day.date = {2025, 1, date};
    day.counted = true;
    day.worked = AccountHours::Of(8.1);
    day.overtime = AccountHours::Of(0.1);
    days.days.push_back(day);
  }
  const ParameterRecord today = testing::EightHoursWithoutBreaks();
  const Account account(days, BookingFile::Decode("2025-01-31;KAPPUNG;3;Grenze\n"),
                        ParameterHistory::Starting(today), today, VacationLapse{},
                        CalendarDate{2025, 6, 15}, testing::StoredDaysOnly());
  const AccountPeriod year = account.Year(2025);
  ASSERT_EQ(year.bookings.size(), 1U);
  EXPECT_EQ(year.bookings.front().applied, Hours(0));
  EXPECT_EQ(year.months.front().expired, Hours(0));
  EXPECT_EQ(account.BalanceAtEndOf({2025, 1, 30}), Hours(3));
  EXPECT_EQ(year.closing, Hours(3));
}

// The figures the account takes in, each a whole number of units however the double that
// carries it came about; and what shows as zero at three places.
TEST(AccountExactSums, FiguresTakenInAndShownAsZero) {
  const struct {
    double hours;
    long units;
  } takenIn[] = {
      {31 / 60.0, 1550},       // 31 minutes, minute-exact
      {8.1 - 8.0, 300},        // six minutes, with its binary residue
      {-0.75, -2250},          // a break in hundredths
      {0.001, 3},              // a booking's third place
      {9999.99, 29999970},     // the largest booking
      {16.5 - 7 - 0.5, 27000}  // a day's hours: leave, arrival, lunch
  };
  for (const auto& c : takenIn)
    EXPECT_EQ(AccountHours::Of(c.hours).Units(), c.units) << c.hours;

  // A minute less a booking of 0.017 is one unit (0.00033 h), shown as 0.000.
  EXPECT_EQ(AccountHours::Of(1 / 60.0) - AccountHours::Of(0.017), AccountHours::FromUnits(-1));
  const struct {
    long units;
    bool zero;
  } shown[] = {{0, true}, {1, true}, {-1, true}, {2, false}, {-2, false}};
  for (const auto& c : shown)
    EXPECT_EQ(AccountHours::FromUnits(c.units).ShowsAsZero(), c.zero) << c.units;
}

}  // namespace
}  // namespace horalis
