/*
 * Supplies ways to make an account file unusable, and the means to check how the program reacts.
 * Each fault pairs an action that puts the broken file in place with the words the message is
 * expected to hold, which FaultMessage builds into a full sentence. WhereTheFaultHolds runs the
 * check under a user for whom the fault is real, and DirectoryEntries gives a picture of the
 * working directory that can be compared before and after.
 */
#include "file_faults.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "account/parameter_history.h"
#include "account/text_file.h"
#include "support/as_other_user.h"

namespace horalis::testing {
namespace {

namespace fs = std::filesystem;

// The longest file each of the account's files may be.
std::size_t LimitOf(const std::string& file) {
  return file == kParameterHistoryFileName ? 4096 * kHistoryEntryBytes : kTextFileLimit;
}

void Put(const std::string& name, const std::string& content) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << content;
}

// Needs a running test, since current_test_info() is null outside one.
int FailureCount() {
  const ::testing::TestResult& result =
      *::testing::UnitTest::GetInstance()->current_test_info()->result();
  int failures = 0;
  for (int n = 0; n < result.total_part_count(); ++n)
    failures += result.GetTestPartResult(n).failed() ? 1 : 0;
  return failures;
}

}  // namespace

const std::vector<FileFault>& FileFaults() {
  static const std::vector<FileFault> faults = {
      {"a directory", "ist ein Verzeichnis",
       [](const std::string& name, const std::string&) {
         fs::remove(name);
         fs::create_directory(name);
       }},
      {"a FIFO", "ist keine normale Datei",
       [](const std::string& name, const std::string&) {
         fs::remove(name);
         ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
       }},
      {"without read permission", "ist ohne Leserecht",
       [](const std::string& name, const std::string& content) {
         // The content goes in first: once the permissions are gone, an ordinary user could no
         // longer open the file to write it.
         Put(name, content);
         fs::permissions(name, fs::perms::none);
       },
       true},
      {"one byte over the limit", "ist zu groß",
       [](const std::string& name, const std::string& content) {
         // A comment line (a damaged piece of the history) that makes the file too long.
         Put(name, content + std::string(LimitOf(name) + 1 - content.size(), '#'));
       }},
  };
  return faults;
}

std::string FaultMessage(const std::string& file, const FileFault& fault) {
  return "Die Datei " + file + " " + fault.said + " !";
}

void WhereTheFaultHolds(const FileFault& fault, const std::function<void()>& check) {
  // Root reads a file whatever its permission bits say, so the missing read permission would not
  // show.
  if (!fault.unprivileged || ::geteuid() != 0) {
    check();
    return;
  }
  const int failuresBefore = FailureCount();
  const int code = RunAsNobody([&] {
    check();
    // Earlier failures of the same test don't count: 2 before and 2 after give 0, 2 and 3 give 1.
    return FailureCount() > failuresBefore ? 1 : 0;
  });
  ASSERT_NE(code, kCouldNotChangeUser) << "could not become user " << kNobody;
  EXPECT_EQ(code, 0) << "as user " << kNobody << ": the failures are above";
}

std::map<std::string, std::string> DirectoryEntries() {
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    struct stat info {};
    // lstat describes a symbolic link itself, not its target, and opens nothing.
    if (::lstat(name.c_str(), &info) != 0) {
      ADD_FAILURE() << "lstat " << name;
      continue;
    }
    std::ostringstream description;
    description << "mode " << std::oct << info.st_mode << std::dec << ", inode " << info.st_ino
                << ", " << info.st_size << " bytes";
    // Opening a FIFO to read would block until a writer came.
    if (S_ISREG(info.st_mode)) {
      std::ifstream in(name, std::ios::binary);
      // Its hash: a file over the limit would fill the failure's report.
      if (in) {
        description << ", content "
                    << std::hash<std::string>{}(
                           std::string(std::istreambuf_iterator<char>(in), {}));
      }
    }
    entries[name] = description.str();
  }
  return entries;
}

}  // namespace horalis::testing
