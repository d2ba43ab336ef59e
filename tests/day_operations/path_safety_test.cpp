// A year or month typed into the mask names the month file. A name that reaches outside
// the current directory must never be used; a month file that is there but cannot be
// opened must never be taken for a missing one (that would replace the whole month).
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "day_script.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

namespace fs = std::filesystem;

// Entries of a directory whose names contain `fragment`.
std::vector<std::string> EntriesNamed(const fs::path& directory, const std::string& fragment) {
  std::vector<std::string> found;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(directory, ignored)) {
    const std::string name = entry.path().filename().string();
    if (name.find(fragment) != std::string::npos) found.push_back(name);
  }
  return found;
}

TEST(PathSafety, ANameReachingOutsideIsNeverUsed) {
  struct Case {
    const char* what;
    std::vector<KeyStep> keys;  // from the month field
    std::string message;        // of the look-up, F2 and F4
    // Where a file would land if the name were used, and a part of its name.
    bool outsideIsParent;
    std::string fragment;
  } cases[] = {
      {"year \"../Q\"",
       {Key::kDown, std::string("../Q")},
       "Jahreseingabe ist falsch !",
       true,
       "Q.03"},
      {"year \"/QXZ\"",
       {Key::kDown, std::string("/QXZ")},
       "Jahreseingabe ist falsch !",
       false,
       "QXZ.03"},
      // "/3" does not convert as a month, so the month check answers before the name
      // check; what matters here is that nothing is written.
      {"month \"/3\"", {std::string("/3")}, "Monatseingabe ist falsch !", true, "1995."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    const fs::path outside = c.outsideIsParent ? fs::current_path().parent_path() : fs::path("/");
    ASSERT_EQ(EntriesNamed(outside, c.fragment), std::vector<std::string>{});
    s.StartInMask();
    std::vector<std::string> namesBefore;
    s.Then([&] { namesBefore = s.FileNames(); });
    s.Play(c.keys);
    s.Then([&] {
      EXPECT_EQ(s.Text(21, 6, 55), MessageCells(c.message)) << "the look-up";
      WipeMessageRow(s);
    });
    s.Press(Key::kF2);
    s.Then([&] {
      EXPECT_EQ(s.Text(21, 6, 55), MessageCells(c.message)) << "F2";
      WipeMessageRow(s);
    });
    s.Press(Key::kF4);
    s.Then([&] { EXPECT_EQ(s.Text(21, 6, 55), MessageCells(c.message)) << "F4"; });
    s.Press(Key::kF7).Type("J");
    EXPECT_EQ(s.Run(), std::nullopt);

    EXPECT_EQ(s.FileNames(), namesBefore);
    EXPECT_EQ(s.FileBytes("horalis1.dat"), kStartTimes);
    const std::vector<std::string> strays = EntriesNamed(outside, c.fragment);
    EXPECT_EQ(strays, std::vector<std::string>{}) << "written outside into " << outside;
    std::error_code ignored;
    for (const std::string& stray : strays)
      fs::remove_all(outside / stray, ignored);
  }
}

TEST(PathSafety, AMonthFileThatCannotBeOpenedIsAnIoError) {
  struct Case {
    const char* what;
    std::vector<KeyStep> keys;
  } cases[] = {
      {"F2", {Key::kF2}},
      {"F4", {Key::kF4}},
      {"F7 and J", {Key::kF7, std::string("J")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.StartInMask();
    std::vector<std::string> namesBefore;
    s.Then([&] {
      // Only now, after the look-up of the start: opening it gives ELOOP.
      fs::create_symlink(kMonthFile, kMonthFile);
      namesBefore = s.FileNames();
    });
    s.Play(c.keys);
    EXPECT_EQ(IoErrorOfRun(s), ELOOP);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(kMonthFile))) << "never replaced";
    EXPECT_EQ(fs::read_symlink(kMonthFile), fs::path(kMonthFile));
    EXPECT_EQ(s.FileNames(), namesBefore);
    EXPECT_EQ(s.FileBytes("horalis1.dat"), kStartTimes);
  }
}

}  // namespace
}  // namespace horalis::testing
