// F2 into a month file kept in another directory behind a symbolic link: the save writes
// the file there and the link stays, so that the outside copy keeps changing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "day_script.h"
#include "support/month_file_fixture.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

namespace fs = std::filesystem;

const DayEntry kTwelfth{.day = "12", .arrival = "0800", .leave = "1630", .remark = "ZWÖLF"};

// The month with one saved day, and the keys that save the twelfth into it.
void SaveTheTwelfth(Scenario& s) {
  WriteMonthFile("month", {Worked(3)});
  EnterDay(s, kTwelfth);
  s.Press(Key::kF2);
}

// Moves a file of the data directory to "disk" and leaves a relative link in its place.
void KeepOnDisk(const std::string& name) {
  fs::rename(name, "disk/" + name);
  fs::create_symlink("disk/" + name, name);
}

TEST(LinkedMonth, ASaveWritesWhereTheLinkLeadsAndKeepsTheLink) {
  // What the same save writes into regular files.
  std::string savedMonth;
  std::string savedTimes;
  {
    Scenario reference{kToday};
    reference.StartInMask();
    SaveTheTwelfth(reference);
    fs::rename("month", kMonthFile);
    EXPECT_EQ(reference.Run(), std::nullopt);
    savedMonth = reference.FileBytes(kMonthFile);
    savedTimes = reference.FileBytes("horalis1.dat");
  }
  ASSERT_NE(savedTimes, kStartTimes);

  const struct {
    const char* what;
    std::vector<std::string> linked;  // in the order of their names
  } cases[] = {
      {"the month file is a link", {kMonthFile}},
      {"the month and the last-times file are links", {kMonthFile, "horalis1.dat"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.StartInMask();
    SaveTheTwelfth(s);
    fs::rename("month", kMonthFile);
    fs::create_directory("disk");
    for (const std::string& name : c.linked)
      KeepOnDisk(name);
    const std::vector<std::string> namesBefore = s.FileNames();

    EXPECT_EQ(s.Run(), std::nullopt);

    for (const std::string& name : c.linked) {
      ASSERT_TRUE(fs::is_symlink(fs::symlink_status(name))) << name << " was replaced";
      EXPECT_EQ(fs::read_symlink(name), fs::path("disk/" + name));
    }
    EXPECT_EQ(s.FileBytes("disk/" + std::string(kMonthFile)), savedMonth);
    EXPECT_EQ(s.FileBytes("horalis1.dat"), savedTimes);
    EXPECT_EQ(s.FileNames(), namesBefore) << "no temporary file in the data directory";
    std::vector<std::string> onDisk;
    for (const auto& entry : fs::directory_iterator("disk"))
      onDisk.push_back(entry.path().filename().string());
    std::sort(onDisk.begin(), onDisk.end());
    EXPECT_EQ(onDisk, c.linked) << "no temporary file beside the linked files";
  }
}

}  // namespace
}  // namespace horalis::testing
