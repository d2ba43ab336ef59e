// A week tracked by a real Timewarrior (Debian's timewarrior) in a fresh database, its
// `timew export` read back: the days are what the intervals say, in Berlin's time zone,
// where `timew track` takes its times. Ends with 77 (skipped) when timew is not installed,
// but fails under CI=true.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/calendar_date.h"
#include "import/import_formats.h"
#include "real_client.h"
#include "support/child_process.h"
#include "support/temporary_directory.h"

namespace horalis::testing {
namespace {

TEST(TimewarriorReal, AWeekOfIntervalsBecomesItsDays) {
  const TemporaryDirectory directory;
  setenv("TIMEWARRIORDB", directory.Path().c_str(), 1);
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  const std::string timew = *FindOnPath({"timew"});
  const std::vector<std::vector<std::string>> week = {
      {"2025-01-06T08:00", "-", "2025-01-06T12:00", "projekt"},
      {"2025-01-06T12:30", "-", "2025-01-06T16:45", "projekt"},
      {"2025-01-07T08:15", "-", "2025-01-07T17:00", "urlaub"},
      {"2025-01-08T22:00", "-", "2025-01-09T01:30"},
      {"2025-01-10T07:00", "-", "2025-01-10T15:00", "krank", "urlaub"},
  };
  for (std::vector<std::string> interval : week) {
    interval.insert(interval.begin(), "track");
    interval.emplace_back(":yes");  // creates the database at the first call
    const ChildProcess tracked = RunChildProcess(timew, interval, "");
    ASSERT_EQ(tracked.exitCode, 0) << tracked.output << tracked.errors;
  }
  const ChildProcess exported = RunChildProcess(timew, {"export"}, "");
  ASSERT_EQ(exported.exitCode, 0) << exported.errors;

  const ImportInput input =
      ReadTimewarriorImport(exported.output, {{"urlaub", "1"}, {"krank", "2"}});
  EXPECT_TRUE(input.notRead.empty());
  struct Day {
    std::string date;
    std::string arrival;
    std::string leave;
    std::optional<std::string> status;
  };
  const std::vector<Day> expected = {
      {"2025-01-06", "08:00", "16:45", std::nullopt},
      {"2025-01-07", "08:15", "17:00", "1"},
      {"2025-01-08", "22:00", "23:59", std::nullopt},
      {"2025-01-09", "00:00", "01:30", std::nullopt},
      {"2025-01-10", "07:00", "15:00", "2"},
  };
  ASSERT_EQ(input.days.size(), expected.size()) << exported.output;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(IsoText(input.days[i].date), expected[i].date) << i;
    EXPECT_EQ(input.days[i].arrival, expected[i].arrival) << i;
    EXPECT_EQ(input.days[i].leave, expected[i].leave) << i;
    EXPECT_EQ(input.days[i].status, expected[i].status) << i;
  }
  EXPECT_EQ(input.days[0].notes, std::vector<std::string>{"Lücke 12:00-12:30"});
  EXPECT_EQ(input.days[2].notes.size(), 1U);
  EXPECT_EQ(input.days[3].notes.size(), 1U);
}

}  // namespace
}  // namespace horalis::testing

int main(int argc, char** argv) {
  if (!horalis::testing::FindOnPath({"timew"})) {
    return horalis::testing::ClientMissing(
        "Timewarrior is not installed (Debian package timewarrior)");
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
