// The earliest leave time at which today gives the overtime asked for: 0 for the day's
// target, minus the balance for "Konto ausgeglichen".
#include "account/today_target.h"

#include <gtest/gtest.h>

#include <string>

#include "common/clock_time.h"
#include "support/parameter_records.h"

namespace horalis {
namespace {

using testing::EightHourParameters;

TEST(EarliestLeave, Table) {
  const struct {
    const char* what;
    std::string method, arrival, status;
    double needed;
    std::string leave;
  } cases[] = {
      {"the target: 07:00 + 8.75 hours", "1", "07:00", "0", 0, "15:45"},
      {"minutes count exactly", "1", "08:07", "0", 0, "16:52"},
      {"1.5 hours to balance the account", "1", "07:00", "0", 1.5, "17:15"},
      {"a positive balance leaves earlier", "1", "07:00", "0", -2, "13:45"},
      {"0.1 hours are 6 minutes", "1", "07:00", "0", 0.1, "15:51"},
      {"a fraction of a minute takes the next minute", "1", "07:00", "0", 0.01, "15:46"},
      {"what three places do not show is reached", "1", "07:00", "0", 0.0004, "15:45"},
      {"what they show is not", "1", "07:00", "0", 0.0006, "15:46"},
      {"without lunch: 8.25 hours", "1", "07:00", "5", 0, "15:15"},
      {"without coffee break: 8.50 hours", "1", "07:00", "4", 0, "15:30"},
      {"without both: 8.00 hours", "1", "07:00", "6", 0, "15:00"},
      {"A counts minute-exact as a normal day", "1", "06:40", "A", 0, "15:25"},
      // Statuses that count no worked hours against the target are taken as "0".
      {"vacation", "1", "07:00", "1", 0, "15:45"},
      {"half a day of vacation", "1", "07:00", "2", 0, "15:45"},
      {"sick", "1", "07:00", "3", 0, "15:45"},
      {"holiday", "1", "07:00", "B", 0, "15:45"},
      {"direct overtime", "1", "07:00", "8", 0, "15:45"},
      {"no status", "1", "07:00", "", 0, "15:45"},
      {"a code outside the list", "1", "07:00", "X", 0, "15:45"},
      // A Saturday or Sunday has no target: every hour counts.
      {"Saturday without breaks: at once", "1", "07:00", "H", 0, "07:00"},
      {"Sunday without breaks: 1.5 hours to balance", "1", "07:00", "K", 1.5, "08:30"},
      // Six-minute steps: the arrival counts from the next step (07:00 as 7.1), the leave
      // from the step it is in (15:54 as 15.9).
      {"six-minute steps", "2", "07:00", "0", 0, "15:54"},
      {"an arrival before the begin counts from the begin", "2", "06:40", "0", 0, "15:54"},
      {"A counts the time before the begin: 6.7 + 8.75 = 15.45, so 15.5", "2", "06:40", "A", 0,
       "15:30"},
      {"07:06 counts as 7.2", "2", "07:06", "0", 0, "16:00"},
      // From the arrival on: a leave at the arrival gives enough already.
      {"enough at once", "1", "07:00", "0", -20, "07:00"},
      {"the last minute of the day", "1", "15:14", "0", 0, "23:59"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<int> leave =
        EarliestLeave(c.arrival, c.status, EightHourParameters(c.method), c.needed);
    ASSERT_TRUE(leave.has_value());
    EXPECT_EQ(ClockText(*leave), c.leave);
  }
}

TEST(EarliestLeave, NothingBeforeMidnight) {
  EXPECT_EQ(EarliestLeave("15:15", "0", EightHourParameters("1"), 0), std::nullopt);  // 24:00
  EXPECT_EQ(EarliestLeave("20:00", "0", EightHourParameters("1"), 0), std::nullopt);
  EXPECT_EQ(EarliestLeave("07:00", "0", EightHourParameters("1"), 100), std::nullopt);
  EXPECT_EQ(EarliestLeave("23:59", "0", EightHourParameters("2"), 0), std::nullopt);
}

TEST(EarliestLeave, AnArrivalThatDoesNotRead) {
  for (const std::string arrival : {"", "7:00", "07-00", "0700", "07:00 ", " 7:00", "24:00",
                                    "07:60", "ab:cd", "+7:00", "-1:00", "07:+5", "07: 5", "07:5 "})
    EXPECT_EQ(EarliestLeave(arrival, "0", EightHourParameters("1"), 0), std::nullopt)
        << '"' << arrival << '"';
  EXPECT_TRUE(EarliestLeave("00:00", "0", EightHourParameters("1"), 0).has_value());
  EXPECT_TRUE(EarliestLeave("23:59", "0", EightHourParameters("1"), -100).has_value());
}

TEST(EarliestLeave, ClockText) {
  EXPECT_EQ(ClockText(0), "00:00");
  EXPECT_EQ(ClockText(9 * 60 + 5), "09:05");
  EXPECT_EQ(ClockText(23 * 60 + 59), "23:59");
}

}  // namespace
}  // namespace horalis
