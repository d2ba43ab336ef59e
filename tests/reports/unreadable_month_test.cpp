// A month file that is there but cannot be read (here a loop of links, which no user can
// open, root included): the reading paths name it and go on; saving into it stays an I/O
// error, so that it is never replaced.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "screen/attributes.h"
#include "support/month_file_fixture.h"
#include "support/scenario.h"
#include "support/screen_dump.h"
#include "year_list_test_support.h"

namespace horalis::testing {
namespace {

namespace fs = std::filesystem;

void MakeUnreadable(const std::string& name) {
  fs::create_symlink(name, name);
}

// March with a worked day, February unreadable.
Scenario& StartWithUnreadableFebruary(Scenario& s) {
  s.StartInMask();
  WriteMonthFile("1995.03", {Worked(3)});
  MakeUnreadable("1995.02");
  return s;
}

TEST(UnreadableMonth, AMonthReportSaysSoAndGoesBackAsForAMissingFile) {
  // Month overview (1), salary overview (3), month printout (6).
  for (const int item : {1, 3, 6}) {
    SCOPED_TRACE(item);
    Scenario s{kReportDate};
    StartWithUnreadableFebruary(s);
    std::string notice;
    s.Platform().SetDelayObserver([&](int ms) {
      if (ms == 3000) notice = s.Text(10, 10, 45);
    });
    OpenReport(s, item).Type("02").Press(Key::kEnter);
    s.Press(Key::kDown);  // back in the mask, which still takes keys
    EXPECT_EQ(s.Run(), std::nullopt);
    EXPECT_EQ(notice, "Die Datei 1995.02 ist nicht lesbar !");
    EXPECT_EQ(s.Text(9, 6, 25), "KOMMTZEIT   :  07:00");
  }
}

TEST(UnreadableMonth, TheYearOverviewMarksTheMonthAndCountsTheOthers) {
  Scenario s{kReportDate};
  StartWithUnreadableFebruary(s);
  OpenReport(s, 2).Press(Key::kEnter).Idle(1);
  std::string february, march;
  s.Then([&] {
    february = s.Text(7, 10, 78);
    march = s.Text(8, 10, 25);
  });
  s.Press(Key::kEnter);
  EXPECT_EQ(s.Run(), std::nullopt);
  EXPECT_EQ(february.substr(0, 7), "1995.02");
  EXPECT_EQ(february.substr(59), "UNLESBAR !");
  EXPECT_EQ(march, "1995.03    8.000");
}

TEST(UnreadableMonth, TheVacationAndSickDayOverviewsNameTheMonths) {
  for (const auto& [item, row] : {std::pair{4, 15}, std::pair{5, 11}}) {
    SCOPED_TRACE(item);
    Scenario s{kReportDate};
    StartWithUnreadableFebruary(s);
    MakeUnreadable("1995.07");
    const Pages pages = ShowPages(s, item);
    EXPECT_EQ(ScreenText(pages.summary, row, 2, 37), "        Nicht lesbare Monate : 02 07");
    EXPECT_EQ(pages.summary.Attribute(10, row), kAttrAlert);
  }
}

TEST(UnreadableMonth, TheLookUpLeavesTheMaskUsableAndSavingStaysAnError) {
  Scenario s{kReportDate};
  MakeUnreadable("1995.03");  // today's month: looked up right after the password
  s.StartInMask();
  s.Then([&] {
    EXPECT_EQ(s.Text(21, 6, 41), "Die Datei 1995.03 ist nicht lesbar !");
    EXPECT_EQ(s.ActiveField(), 2);
  });
  s.Type("04").Then([&] { EXPECT_EQ(s.Text(21, 6, 40), "Diese Datei ist nicht gespeichert !"); });
  s.Press(Key::kUp).Type("03").Press(Key::kF2);
  EXPECT_EQ(IoErrorOfRun(s), ELOOP) << "saving into the unreadable file did not fail";
  EXPECT_TRUE(fs::is_symlink("1995.03")) << "the file was not replaced";
}

}  // namespace
}  // namespace horalis::testing
