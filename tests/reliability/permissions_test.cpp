// Files the program may not write or cannot open: a read-only directory, read-only files,
// a file that exists but cannot be opened, a directory where a file should be. Each ends
// with the IoError of that file, and nothing is replaced: a file that cannot be read is
// never taken for a missing one, a file that may not be written is never written.
//
// Root may write and open any file, so the cases that rest on permissions run in a child
// process that has given up root (user and group 65534) in the directory the parent
// prepared; without root they run directly. Read-only files are read-only for root too, so
// those cases run once more as this user.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/file_services.h"
#include "common/io_error.h"
#include "reliability_support.h"
#include "support/as_other_user.h"
#include "support/month_file_fixture.h"

namespace horalis::testing {
namespace {

namespace fs = std::filesystem;

bool IsRoot() {
  return ::geteuid() == 0;
}

// The owner a restricted entry gets: the user the scenario runs as.
void OwnByRunner(const fs::path& path) {
  if (IsRoot() && ::lchown(path.c_str(), kNobody, kNobody) != 0) {
    ADD_FAILURE() << "chown " << path << ": " << std::strerror(errno);
  }
}

void Mode(const fs::path& path, mode_t mode) {
  if (::chmod(path.c_str(), mode) != 0) ADD_FAILURE() << "chmod " << path;
}

// Every entry of the directory, and the directory itself, owned by the runner.
void OwnEverything() {
  OwnByRunner(fs::current_path());
  for (const auto& entry : fs::directory_iterator(fs::current_path()))
    OwnByRunner(entry.path());
}

enum class RunAs { kUnprivileged, kThisUser };

// Runs the scenario as the user 65534 when this is root (unless it is to run as this user);
// the error number of its IoError, or nothing. The child reports through its exit code and
// never returns into the test.
std::optional<int> RunAsRunner(Scenario& s, RunAs runAs) {
  if (!IsRoot() || runAs == RunAs::kThisUser) return IoErrorOfRun(s);
  constexpr int kOtherException = 253;
  const int code = RunAsNobody([&s] {
    try {
      s.Run();
    } catch (const IoError& error) {
      return error.ErrorNumber();
    } catch (...) {
      return kOtherException;
    }
    return 0;
  });
  if (code == 255) ADD_FAILURE() << "the scenario's process ended by a signal";
  if (code == kCouldNotChangeUser) ADD_FAILURE() << "could not become user " << kNobody;
  if (code == kOtherException) ADD_FAILURE() << "the scenario ended with another exception";
  return code == 0 || code == 255 ? std::nullopt : std::optional<int>(code);
}

struct Case {
  const char* what;
  std::string path;                  // the save path whose files and keys are played
  std::function<void()> restrict;    // makes the directory or a file unusable
  std::optional<int> error;          // the error number the run must end with, if any
  std::set<std::string> saved = {};  // files the save completes before it fails
  std::vector<Step> keys = {};       // instead of the save path's keys
};

// Plays the case: the files of the save path, the restriction, the run. Every file must be
// as it was, but those that the save completed before the failing file, which must be
// exactly as after the same save without a fault.
void Check(const Case& c, RunAs runAs = RunAs::kUnprivileged) {
  SCOPED_TRACE(c.what);
  const SavePath& path = SavePathNamed(c.path);
  DirectoryContent saved;
  if (!c.saved.empty()) {
    Scenario reference{kReliabilityToday};
    PrepareFiles(path);
    AddKeys(reference.Platform(), path.keys);
    ASSERT_EQ(IoErrorOfRun(reference), std::nullopt) << "the save path fails without a fault";
    saved = ContentOf(fs::current_path());
  }
  Scenario s{kReliabilityToday};
  PrepareFiles(path);
  OwnEverything();
  c.restrict();
  const DirectoryContent before = ContentOf(fs::current_path());
  AddKeys(s.Platform(), c.keys.empty() ? path.keys : c.keys);
  EXPECT_EQ(RunAsRunner(s, runAs), c.error);
  DirectoryContent expected = before;
  for (const std::string& name : c.saved)
    expected[name] = saved.at(name);
  EXPECT_EQ(Differences(expected, ContentOf(fs::current_path())), "");
}

void ReadOnlyDirectory() {
  Mode(fs::current_path(), 0555);
}

std::function<void()> ReadOnlyFile(std::string name) {
  return [name] { Mode(name, 0400); };
}

std::function<void()> Unopenable(std::string name) {
  return [name] { Mode(name, 0000); };
}

TEST(Permissions, AReadOnlyDirectoryGetsNoFile) {
  const Case cases[] = {
      {"first start", "first-start", ReadOnlyDirectory, EACCES},
      {"F2, a new month", "f2-new-month", ReadOnlyDirectory, EACCES},
      {"F4, a new month", "f4-new-month", ReadOnlyDirectory, EACCES},
      {"F6 and F2", "f6-f2-parameters", ReadOnlyDirectory, EACCES},
      {"F6, F7 and J", "f6-f7-parameters", ReadOnlyDirectory, EACCES},
      // A month file is replaced as a whole too: nothing can be saved into it here.
      {"F2 into an existing month", "f2-existing-month", ReadOnlyDirectory, EACCES},
  };
  for (const Case& c : cases)
    Check(c);
}

// A file the user made read-only is not written, in place or by replacing it.
std::vector<Case> ReadOnlyFileCases() {
  return {
      {"F2 into a read-only month", "f2-existing-month", ReadOnlyFile(kMonthName), EACCES},
      {"F4 into a read-only month", "f4-existing-month", ReadOnlyFile(kMonthName), EACCES},
      {"F7 and J in a read-only month", "f7-existing-month", ReadOnlyFile(kMonthName), EACCES},
      {"F10 and J into a read-only month", "f10-existing-month", ReadOnlyFile(kMonthName), EACCES},
      {"F6 and F2 with a read-only parameter file", "f6-f2-parameters", ReadOnlyFile("horalis.par"),
       EACCES},
      {"F6, F7 and J with a read-only parameter file", "f6-f7-parameters",
       ReadOnlyFile("horalis.par"), EACCES},
      {"F2 with a read-only last-times file",
       "f2-existing-month",
       ReadOnlyFile("horalis1.dat"),
       EACCES,
       {kMonthName}},
  };
}

TEST(Permissions, AReadOnlyFileIsNeverWritten) {
  for (const Case& c : ReadOnlyFileCases())
    Check(c);
}

// Read-only is the file's own mode: root, who may write any file, leaves it alone too.
TEST(Permissions, AReadOnlyFileIsNeverWrittenByRootEither) {
  for (const Case& c : ReadOnlyFileCases())
    Check(c, RunAs::kThisUser);
}

// The error number the first of `names` that user 65534 cannot read gives, or 0.
int ReadErrorAsRunner(const std::vector<std::string>& names) {
  return RunAsNobody([&names] {
    for (const std::string& name : names) {
      if (const int code = ProbeFile(name); code != 0) return code;
    }
    return 0;
  });
}

// Root saving (or anyone else allowed to write the files) leaves every file it replaces to
// its owner and group, so that the owner's next start can read them; a file the save
// creates belongs to root, who created it.
TEST(Permissions, RootSavingLeavesTheFilesToTheirOwner) {
  if (!IsRoot()) {
    GTEST_SKIP() << "only root may give a file to another user; "
                    "ReplaceKeepsOwner.* shows the group kept for this user";
  }
  for (const SavePath& path : SavePaths()) {
    SCOPED_TRACE(path.what);
    Scenario s{kReliabilityToday};
    PrepareFiles(path);
    OwnEverything();
    std::set<std::string> existed;
    for (const auto& entry : fs::directory_iterator(fs::current_path()))
      existed.insert(entry.path().filename().string());
    AddKeys(s.Platform(), path.keys);
    ASSERT_EQ(IoErrorOfRun(s), std::nullopt);
    bool allReplaced = true;
    for (const std::string& name : path.writes) {
      SCOPED_TRACE(name);
      struct stat info {};
      ASSERT_EQ(::stat(name.c_str(), &info), 0);
      const bool replaced = existed.contains(name);
      allReplaced = allReplaced && replaced;
      EXPECT_EQ(info.st_uid, replaced ? kNobody : 0u);
      EXPECT_EQ(info.st_gid, replaced ? kNobody : ::getegid());
      EXPECT_EQ(info.st_mode & 07777, 0600u);
    }
    if (allReplaced) {
      const std::vector<std::string> all(existed.begin(), existed.end());
      EXPECT_EQ(ReadErrorAsRunner(all), 0) << "the owner cannot read a file root saved";
    }
  }
}

// A file there that cannot be opened is an error, never a missing file that a first start,
// a new month or a report would take it for.
std::function<void()> SymlinkLoop(std::string name) {
  return [name] {
    fs::remove(name);
    fs::create_symlink(name, name);
  };
}

std::function<void()> DirectoryInstead(std::string name) {
  return [name] {
    fs::remove(name);
    fs::create_directory(name);
    OwnByRunner(name);
  };
}

TEST(Permissions, AFileThatCannotBeOpenedIsNeverTakenForAMissingOne) {
  const Case cases[] = {
      {"an unreadable parameter file", "f2-new-month", Unopenable("horalis.par"), EACCES},
      {"an unreadable last-times file", "f2-new-month", Unopenable("horalis1.dat"), EACCES},
      {"an unreadable month file", "f2-existing-month", Unopenable(kMonthName), EACCES},
      {"a parameter file in a loop of links", "f2-new-month", SymlinkLoop("horalis.par"), ELOOP},
      {"a last-times file in a loop of links", "f2-new-month", SymlinkLoop("horalis1.dat"), ELOOP},
      {"a month file in a loop of links", "f2-existing-month", SymlinkLoop(kMonthName), ELOOP},
      {"a directory as the parameter file", "f2-new-month", DirectoryInstead("horalis.par"),
       EISDIR},
      {"a directory as the last-times file", "f2-new-month", DirectoryInstead("horalis1.dat"),
       EISDIR},
      {"a directory as the month file", "f2-existing-month", DirectoryInstead(kMonthName), EISDIR},
  };
  for (const Case& c : cases)
    Check(c);
}

// The keys of report `item` of the output menu for February 1995 (month reports) or 1995.
std::vector<Step> ReportKeys(int item) {
  std::vector<Step> keys = {std::string(kDefaultPassword), Key::kF5};
  for (int down = 1; down < item; ++down)
    keys.push_back(Key::kDown);
  keys.push_back(Key::kEnter);
  if (item == 1 || item == 3 || item == 6) keys.push_back(std::string("02"));
  keys.push_back(Key::kEnter);
  keys.push_back(Pause{1000});
  keys.push_back(Key::kEnter);
  return keys;
}

// A report reads: a month file that is there but cannot be read is named on the screen and
// the report goes on (a month report back to the menu, a year report past the month). No
// file changes.
TEST(Permissions, EveryReportGoesOnPastAMonthFileThatCannotBeRead) {
  struct Damage {
    const char* what;
    std::function<void()> make;
    std::optional<int> error;
  };
  const auto february = [](std::function<void()> then) {
    return [then] {
      WriteMonthFile("1995.02", {Worked(3)});
      OwnByRunner("1995.02");
      then();
    };
  };
  const Damage damages[] = {
      {"unreadable", february(Unopenable("1995.02")), std::nullopt},
      {"a loop of links", february(SymlinkLoop("1995.02")), std::nullopt},
      {"a directory", february(DirectoryInstead("1995.02")), std::nullopt},
  };
  for (const Damage& damage : damages) {
    for (int item = 1; item <= 7; ++item) {
      const std::string what =
          std::string("report ") + std::to_string(item) + ", February " + damage.what;
      Case c{what.c_str(), "f2-new-month", damage.make, damage.error};
      c.keys = ReportKeys(item);
      Check(c);
    }
  }
}

}  // namespace
}  // namespace horalis::testing
