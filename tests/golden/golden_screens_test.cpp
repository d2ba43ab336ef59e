// A few of the program's screens compared in full, every text cell, every attribute and the
// cursor, with the files beside this test (*.screen, as the screen dump prints a screen), so
// that a change of layout anywhere on them fails. The files were reviewed against the
// program; they are never rewritten by a test run. After a deliberate change of a screen,
// write them anew with
//
//   HORALIS_WRITE_GOLDEN=1 ctest --test-dir build/test -R GoldenScreens
//
// and review the difference (git diff tests/golden) before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "account_screen/account_session.h"
#include "support/month_file_fixture.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

std::string GoldenPath(const std::string& name) {
  return std::string(HORALIS_GOLDEN_DIRECTORY) + "/" + name + ".screen";
}

std::string ReadGolden(const std::string& name) {
  std::ifstream file(GoldenPath(name), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool WritingGolden() {
  const char* write = std::getenv("HORALIS_WRITE_GOLDEN");
  return write != nullptr && std::string(write) == "1";
}

// The files were reviewed in the default build, whose first start offers 80736: the
// parameter screen and the help window show it. A build with another default password
// shows its own in those cells, so the comparison puts it in the files' place, on the
// text rows (" 1|...|") alone.
constexpr std::string_view kReviewedPassword = "80736";

std::string WithTheBuildsPassword(const std::string& golden) {
  std::istringstream rows(golden);
  std::string result;
  for (std::string row; std::getline(rows, row);) {
    if (row.size() > 2 && row[2] == '|') {
      for (std::size_t at = row.find(kReviewedPassword); at != std::string::npos;
           at = row.find(kReviewedPassword, at + kDefaultPassword.size()))
        row.replace(at, kReviewedPassword.size(), kDefaultPassword);
    }
    result += row + '\n';
  }
  return result;
}

// Sunday 5 March 1995, 9 o'clock, with default parameters and last times 07:00 and 15:12.
struct GoldenCase {
  const char* name;
  std::function<void(Scenario&)> script;  // from the mask, until the screen to compare
};

void WriteFewDays(const Scenario&) {
  WriteMonthFile("1995.01", {Worked(2, "07:00", "16:00"), Worked(3, "07:30", "17:15")});
  WriteMonthFile("1995.02", {Worked(1, "08:00", "12:00"), Worked(6, "07:00", "15:12")});
  WriteMonthFile("1995.03", {Worked(1, "06:45", "16:30")});
}

const GoldenCase kCases[] = {
    {"main_mask", [](Scenario&) {}},
    {"main_mask_day_typed",
     [](Scenario& s) {
       s.Press(Key::kUp).Type("03").Press(Key::kDown).Press(Key::kDown).Type("0715").Type("1610");
     }},
    {"parameter_screen", [](Scenario& s) { s.Press(Key::kF6); }},
    {"help", [](Scenario& s) { s.Press(Key::kF3); }},
    {"account_year_page",
     [](Scenario& s) {
       WriteFewDays(s);
       s.Press(Key::kF8);
     }},
    // January of the account: the bar on its first day, missing days, a holiday, a
    // vacation day, another password, a Saturday, bookings and week lines.
    {"account_month_page",
     [](Scenario& s) {
       WriteMonthWithGaps(s);
       s.Press(Key::kF8).Press(Key::kUp).Press(Key::kUp).Press(Key::kEnter);
     }},
};

TEST(GoldenScreens, ShowWhatTheReviewedFilesHold) {
  for (const GoldenCase& c : kCases) {
    Scenario s{CalendarDate{1995, 3, 5}};
    s.StartInMask();
    c.script(s);
    s.Run();
    const std::string dump = s.Dump();
    if (WritingGolden()) {
      ASSERT_EQ(kDefaultPassword, kReviewedPassword)
          << "write the files in a build with the default password " << kReviewedPassword;
      std::ofstream(GoldenPath(c.name), std::ios::binary | std::ios::trunc) << dump;
      continue;
    }
    const std::string golden = ReadGolden(c.name);
    ASSERT_FALSE(golden.empty()) << GoldenPath(c.name) << " is missing";
    EXPECT_EQ(dump, WithTheBuildsPassword(golden)) << c.name << ": the screen now\n" << dump;
  }
}

}  // namespace
}  // namespace horalis::testing
