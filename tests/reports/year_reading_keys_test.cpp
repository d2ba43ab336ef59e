// Keys while the vacation or the sick-day overview reads its year, and Esc in its prompt.
// Both read the year through the same reader, which looks for Esc between the slots, and
// both answer the same prompt; every case runs against each of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/month_file_fixture.h"
#include "support/scenario.h"
#include "support/screen_dump.h"
#include "year_list_test_support.h"

namespace horalis::testing {
namespace {

struct YearList {
  const char* name;
  int menuItem;
  const char* status;  // of the one day of the month file
  // What row 8 of the summary shows of the one day, and what it has to show.
  std::string (*summaryRow)(const TextScreen& summary);
  const char* oneDay;
};

const YearList kYearLists[] = {
    {"VacationOverview", 4, "1",
     [](const TextScreen& summary) { return ScreenText(summary, 8, 39, 42); }, " 1.0"},
    {"SickDayOverview", 5, "3",
     [](const TextScreen& summary) { return Trimmed(ScreenText(summary, 8, 2, 79)); },
     "        Krankheitstage 1995   : 1 Tage"},
};

void PrintTo(const YearList& report, std::ostream* out) {
  *out << report.name;
}

class YearReadingKeys : public ::testing::TestWithParam<YearList> {};

TEST_P(YearReadingKeys, KeysWhileTheMonthsAreRead) {
  const YearList& report = GetParam();
  struct Case {
    const char* what;
    std::vector<std::uint8_t> keys;  // waiting when the reading starts
    bool endsAtOnce;
  } cases[] = {
      {"Esc ends the overview", {27}, true},
      {"a key is dropped and Esc after it ends the overview", {'x', 27}, true},
      {"a key is dropped", {'x'}, false},
      {"an extended key is dropped with its second code", {0, 27}, false},
  };
  const MonthFileContent march{"1995.03", {Day(3, report.status)}};
  const TextScreen mask = MaskAfterTheMenu(Key::kEnter, march);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kReportDate};
    s.StartInMask();
    WriteMonthFile(march.name, march.days);
    OpenReport(s, report.menuItem).Press(Key::kEnter);
    for (const std::uint8_t key : c.keys)
      s.Platform().AddKey(key);
    s.Idle(1);
    TextScreen firstWait;
    s.Then([&] { firstWait = s.Platform().Screen(); });
    s.Press(Key::kEnter);
    TextScreen secondWait;
    s.Then([&] { secondWait = s.Platform().Screen(); });
    s.Press(Key::kEnter);
    s.Run();
    if (c.endsAtOnce) {
      // No list and no summary waited for a key: the first wait is the main mask's.
      ExpectSameScreen(firstWait, mask);
    } else {
      EXPECT_EQ(Entry(firstWait, 4, 7), "3.3.1995");
      EXPECT_EQ(report.summaryRow(secondWait), report.oneDay);
    }
  }
}

TEST_P(YearReadingKeys, EscInThePromptShowsNothing) {
  const YearList& report = GetParam();
  const MonthFileContent march{"1995.03", {Day(3, report.status)}};
  const TextScreen mask = MaskAfterTheMenu(Key::kEsc, march);
  Scenario s{kReportDate};
  s.StartInMask();
  WriteMonthFile(march.name, march.days);
  const std::string file = s.FileBytes("1995.03");
  OpenReport(s, report.menuItem).Type("19").Press(Key::kEsc);
  TextScreen after;
  s.Then([&] { after = s.Platform().Screen(); });
  s.Run();
  ExpectSameScreen(after, mask);
  EXPECT_EQ(s.FileBytes("1995.03"), file);
}

INSTANTIATE_TEST_SUITE_P(Overviews, YearReadingKeys, ::testing::ValuesIn(kYearLists),
                         [](const ::testing::TestParamInfo<YearList>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace horalis::testing
