// A year or month typed with "/" would name a file outside the current directory: in a
// folder below it ("19/5.03") or above it ("../Ä.03"). Real month files wait at those
// places; whatever the user does with the name (save, note, look-up, delete, every report
// and printout), they are neither read (nothing of them reaches the screen or the printer)
// nor changed, and no file appears anywhere but in the current directory. A NUL cannot be
// typed; the name checks are asked directly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "core/month_file.h"
#include "reliability_support.h"
#include "reports/report_screen.h"
#include "support/month_file_fixture.h"
#include "support/temporary_directory.h"

namespace horalis::testing {
namespace {

namespace fs = std::filesystem;

// What a bait file holds: a day no report of the current directory could show.
const char kBaitArrival[] = "01:23";
const char kBaitRemark[] = "KOEDER";

void WriteBait(const fs::path& name) {
  StoredDay day = Worked(5, kBaitArrival, "23:45");
  day.remarks = {kBaitRemark};
  WriteMonthFile(name.string(), {day, Worked(12, kBaitArrival, "23:45")});
}

// Every entry below a directory, with the bytes of each file.
std::map<std::string, std::string> Tree(const fs::path& root) {
  std::map<std::string, std::string> tree;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const std::string name = fs::relative(it->path(), root).string();
    tree[name] = it->is_regular_file()
                     ? ContentOf(it->path().parent_path()).at(it->path().filename().string())
                     : "<directory>";
  }
  return tree;
}

// The scenario's directory inside a directory of the test's own, so that the parent that
// "../" reaches holds a bait and nothing of other tests.
class UnsafeNames : public ::testing::Test {
 protected:
  UnsafeNames() {
    const char* previous = std::getenv("TMPDIR");
    const std::optional<std::string> saved =
        previous != nullptr ? std::optional<std::string>(previous) : std::nullopt;
    ::setenv("TMPDIR", outer_.Path().c_str(), 1);
    scenario_.emplace(kReliabilityToday);
    if (saved) {
      ::setenv("TMPDIR", saved->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
    scenario_->StartInMask();
    // Baits: below the current directory, in its parent, and where a month "/3" points.
    fs::create_directory("19");
    WriteBait("19/5.03");
    WriteBait(outer_.Path() / Cp437ToUtf8("\x8E.03"));  // "Ä.03"
    fs::create_directory("1995.");
    WriteBait("1995./3");
    before_ = Tree(outer_.Path());
  }

  Scenario& S() { return *scenario_; }

  // At every wait: nothing of a bait on the screen.
  void WatchTheScreen() {
    S().Then([this] { ExpectNoBaitOnTheScreen(); });
  }

  void ExpectNoBaitOnTheScreen() {
    for (int row = 1; row <= 25; ++row) {
      const std::string text = S().Text(row, 1, 80);
      EXPECT_EQ(text.find(kBaitArrival), std::string::npos) << S().Dump();
      EXPECT_EQ(text.find(kBaitRemark), std::string::npos) << S().Dump();
    }
  }

  // After the run: nothing changed or added anywhere, but the files of the current
  // directory that the program keeps.
  void ExpectNothingOutsideTouched() {
    std::map<std::string, std::string> after = Tree(outer_.Path());
    const std::string own = fs::relative(fs::current_path(), outer_.Path()).string();
    std::map<std::string, std::string> expected = before_;
    for (const char* kept : {"horalis.par", "horalis1.dat"}) {
      after.erase(own + "/" + kept);
      expected.erase(own + "/" + kept);
    }
    EXPECT_EQ(after, expected);
    EXPECT_EQ(S().Platform().PrinterBytes().find(kBaitArrival), std::string::npos);
    EXPECT_EQ(S().Platform().PrinterBytes().find(kBaitRemark), std::string::npos);
  }

  TemporaryDirectory outer_;
  std::optional<Scenario> scenario_;
  std::map<std::string, std::string> before_;
};

// Each unsafe year in the mask: the look-up on leaving the year field, F2, F4, F7 and J.
TEST_F(UnsafeNames, TheMaskNeitherReadsNorWritesThroughAnUnsafeYear) {
  for (const char* year : {"19/5", "../\x8E"}) {
    S().Press(Key::kDown).Type(Cp437ToUtf8(year));  // from the month field to the year
    WatchTheScreen();
    S().Then([this, year] {
      EXPECT_EQ(S().Text(21, 6, 31), "Jahreseingabe ist falsch !") << "the look-up of " << year;
    });
    S().Press(Key::kF2);
    WatchTheScreen();
    S().Press(Key::kF4);
    WatchTheScreen();
    S().Press(Key::kF7).Type("J");
    WatchTheScreen();
    S().Press(Key::kF10).Type("J");  // the end question saves too
    WatchTheScreen();                // a rejected save at the end starts the mask afresh
  }
  EXPECT_EQ(IoErrorOfRun(S()), std::nullopt);
  ExpectNothingOutsideTouched();
}

// Every report and printout with a month or year that reaches a bait.
TEST_F(UnsafeNames, NoReportReadsThroughAnUnsafeName) {
  struct Period {
    const char* what;
    std::string month;  // typed over "MM.YYYY" at the month prompt
    std::string year;   // typed over "YYYY" at the year prompt
  };
  const Period periods[] = {
      {"below", "03.19/5", "19/5"},
      {"above", Cp437ToUtf8("03.../\x8E"), Cp437ToUtf8("../\x8E")},
      {"a month with a /", "/3.1995", "1995"},
  };
  for (const Period& period : periods) {
    for (int item = 1; item <= 7; ++item) {
      S().Press(Key::kF5);
      for (int down = 1; down < item; ++down)
        S().Press(Key::kDown);
      S().Press(Key::kEnter);
      const bool monthReport = item == 1 || item == 3 || item == 6;
      S().Type(monthReport ? period.month : period.year).Press(Key::kEnter);
      for (int page = 0; page < 4; ++page) {
        S().Idle(4);
        WatchTheScreen();
        S().Press(Key::kEnter);
      }
    }
  }
  EXPECT_EQ(IoErrorOfRun(S()), std::nullopt);
  ExpectNothingOutsideTouched();
}

// The watch itself: the same report through a safe name shows the bait.
TEST_F(UnsafeNames, TheWatchSeesABaitThatIsRead) {
  WriteBait(kMonthName);
  bool seen = false;
  S().Press(Key::kF5).Press(Key::kEnter).Press(Key::kEnter).Idle(4);
  S().Then([this, &seen] { seen = S().Text(6, 1, 80).find(kBaitArrival) != std::string::npos; });
  S().Press(Key::kEnter);
  EXPECT_EQ(IoErrorOfRun(S()), std::nullopt);
  EXPECT_TRUE(seen) << S().Dump();
}

// A name with a NUL would be cut at it by the system: "1995.03" and a NUL would open
// 1995.03. Such a name is never safe and never found, even with 1995.03 there.
TEST(UnsafeNameChecks, ANameWithANulOrASlashIsNeverUsed) {
  TemporaryDirectory directory;
  WriteMonthFile(kMonthName, {Worked(5)});
  const struct {
    const char* what;
    std::string name;
    bool safe;
  } cases[] = {
      {"the month file", kMonthName, true},
      {"a NUL at the end", std::string(kMonthName) + std::string(1, '\0'), false},
      {"a NUL in the year", std::string("1995\0.03", 8), false},
      {"a NUL and a path behind it", std::string("1995.03\0/../x", 13), false},
      {"a slash", "19/5.03", false},
      {"the parent", "../1995.03", false},
      {"an absolute name", "/tmp/1995.03", false},
      {"a lone slash", "/", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsSafeFileName(c.name), c.safe) << c.what;
    EXPECT_EQ(ReportFileExists(c.name), c.safe) << c.what;
  }
}

}  // namespace
}  // namespace horalis::testing
