// Every save path with its write failing as on a full disk (the file-size limit): the run
// ends with the IoError of that write, and every file is as it was before, byte for byte,
// with no temporary file and no half-written new file beside it.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "reliability_support.h"

namespace horalis::testing {
namespace {

namespace fs = std::filesystem;

// The day slot of 05.03.1995 starts at byte 5 x 451, the copy slot at 35 x 451.
constexpr rlim_t kDaySlotOffset = 5 * 451;
constexpr rlim_t kCopySlotOffset = 35 * 451;

struct Outcome {
  DirectoryContent before;
  DirectoryContent after;
  std::optional<int> errorNumber;
};

// Plays a save path in a fresh directory; with a limit, only while the program runs.
Outcome RunSavePath(const SavePath& path, std::optional<rlim_t> limit) {
  Scenario s{kReliabilityToday};
  PrepareFiles(path);
  AddKeys(s.Platform(), path.keys);
  Outcome outcome;
  outcome.before = ContentOf(fs::current_path());
  if (limit) {
    FileSizeLimit full(*limit);
    outcome.errorNumber = IoErrorOfRun(s);
  } else {
    outcome.errorNumber = IoErrorOfRun(s);
  }
  outcome.after = ContentOf(fs::current_path());
  return outcome;
}

// Without a fault every path writes its files, so that a failing write below is one the
// path really makes (a script that is rejected or never saves would prove nothing).
TEST(FullDisk, EverySavePathWritesItsFilesWithoutAFault) {
  for (const SavePath& path : SavePaths()) {
    SCOPED_TRACE(path.what);
    const Outcome outcome = RunSavePath(path, std::nullopt);
    EXPECT_EQ(outcome.errorNumber, std::nullopt);
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : outcome.after) {
      const auto old = outcome.before.find(name);
      if (old == outcome.before.end() || old->second != bytes) changed.push_back(name);
    }
    std::vector<std::string> expected = path.writes;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(changed, expected);
  }
}

struct Case {
  const char* what;
  const char* path;
  rlim_t limit;
};

void ExpectNothingChanged(const Case& c) {
  SCOPED_TRACE(c.what);
  const Outcome outcome = RunSavePath(SavePathNamed(c.path), c.limit);
  EXPECT_EQ(outcome.errorNumber, EFBIG);
  EXPECT_EQ(Differences(outcome.before, outcome.after), "");
}

TEST(FullDisk, AFileReplacedAsAWholeStaysAsItWas) {
  const Case cases[] = {
      {"first start, not one byte of the parameter file", "first-start", 0},
      {"first start, the parameter file half written", "first-start", 4096},
      {"F2, a new month file, not one byte", "f2-new-month", 0},
      {"F2, a new month file half written", "f2-new-month", 8192},
      {"F4, a new month file half written", "f4-new-month", 8192},
      {"F10 and J, a new month file half written", "f10-new-month", 8192},
      {"F6 and F2, the parameter file half written", "f6-f2-parameters", 4096},
      {"F6, F7 and J, the parameter file half written", "f6-f7-parameters", 4096},
      {"F6 and F2, not one byte of the parameter file", "f6-f2-parameters", 0},
  };
  for (const Case& c : cases)
    ExpectNothingChanged(c);
}

// The first slot write already lies beyond the limit.
TEST(FullDisk, ASlotWriteThatFailsAtOnceLeavesTheMonthAsItWas) {
  const Case cases[] = {
      {"F2 into an existing month", "f2-existing-month", kDaySlotOffset},
      {"F4 into an existing month", "f4-existing-month", kDaySlotOffset},
      {"F7 and J in an existing month", "f7-existing-month", kDaySlotOffset},
      {"F10 and J into an existing month", "f10-existing-month", kDaySlotOffset},
  };
  for (const Case& c : cases)
    ExpectNothingChanged(c);
}

// The write fails after a part of the save has reached the month file: inside the day's
// record, or between the day slot and the copy slot. The month must still be as it was
// (or, as a whole, as after the save); a torn record is a lost day.
TEST(FullDisk, ASlotWriteThatFailsHalfWayLeavesNoTornRecord) {
  const Case cases[] = {
      {"F2, the limit inside the day's record", "f2-existing-month", kDaySlotOffset + 200},
      {"F2, the limit between the day slot and the copy slot", "f2-existing-month",
       kCopySlotOffset},
      {"F4, the limit inside the day's record", "f4-existing-month", kDaySlotOffset + 52},
      {"F7 and J, the limit inside the day's record", "f7-existing-month", kDaySlotOffset + 300},
  };
  for (const Case& c : cases)
    ExpectNothingChanged(c);
}

}  // namespace
}  // namespace horalis::testing
