// A directory exported with horalis-export --format csv and imported with horalis-import
// into a directory of its own parameters alone gives the same month files, byte for byte;
// importing the same file again is a clean dry run and an --apply that rewrites no file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/parameter_file.h"
#include "core/parameter_record.h"
#include "stamp/stamp_day_file.h"
#include "stamp/stamp_entry.h"
#include "support/child_process.h"
#include "support/default_password.h"
#include "support/temporary_directory.h"

#ifndef HORALIS_IMPORT_PROGRAM
#error "HORALIS_IMPORT_PROGRAM must name the built horalis-import"
#endif
#ifndef HORALIS_EXPORT_PROGRAM
#error "HORALIS_EXPORT_PROGRAM must name the built horalis-export"
#endif

namespace horalis::testing {
namespace {

namespace fs = std::filesystem;

struct Day {
  CalendarDate date;
  int arrival;  // minutes after midnight
  int leave;
  const char* status;
  const char* remark;
};

// Two months of days as F2 saves them: statuses of work and a Saturday, remarks with
// umlauts, a separator and a formula's first character. (A vacation day's times are not in
// the export, as the lists show none: such a day comes back as "fehler", named.)
const std::vector<Day> kDays = {
    {{1995, 3, 2}, 7 * 60, 16 * 60, "0", "Projekt Ärger"},
    {{1995, 3, 3}, 8 * 60 + 15, 12 * 60 + 30, "4", "=SUMME(A1)"},
    {{1995, 3, 4}, 9 * 60, 13 * 60, "7", ""},
    {{1995, 3, 6}, 7 * 60, 16 * 60, "0", "Urlaub; Ostsee"},
    {{1995, 4, 3}, 7 * 60 + 30, 17 * 60 + 45, "0", ""},
    {{1995, 4, 28}, 6 * 60, 14 * 60, "0", "Wartung, Halle 2"},
};

std::string Bytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The month files of `directory` with their bytes.
std::map<std::string, std::string> MonthFiles(const fs::path& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == 7 && name[4] == '.') files[name] = Bytes(entry.path());
  }
  return files;
}

// Where two sets of month files differ: the names, and for a file in both the first
// offset that differs; empty when they are the same.
std::string Difference(const std::map<std::string, std::string>& got,
                       const std::map<std::string, std::string>& expected) {
  std::string said;
  for (const auto& [name, bytes] : expected) {
    const auto found = got.find(name);
    if (found == got.end()) {
      said += name + " fehlt; ";
      continue;
    }
    const auto [at, unused] =
        std::mismatch(bytes.begin(), bytes.end(), found->second.begin(), found->second.end());
    if (at != bytes.end() || found->second.size() != bytes.size())
      said += name + " weicht ab bei Byte " + std::to_string(at - bytes.begin()) + "; ";
  }
  for (const auto& [name, bytes] : got)
    if (!expected.contains(name)) said += name + " zu viel; ";
  return said;
}

TEST(ImportRoundTrip, AnExportedDirectoryImportsToTheSameMonthFiles) {
  const TemporaryDirectory directory;
  fs::create_directory("alt");
  fs::create_directory("neu");
  fs::current_path("alt");
  WriteParameterFile(DefaultParameters());
  for (const Day& day : kDays) {
    ASSERT_EQ(SaveAsF2(StampEntry(day.date, day.arrival, day.leave, day.status, day.remark),
                       kDefaultPassword),
              std::nullopt)
        << IsoText(day.date);
  }
  fs::current_path("..");
  fs::copy_file(fs::path("alt") / kParameterFileName, fs::path("neu") / kParameterFileName);
  const std::string password = std::string(kDefaultPassword) + "\n";

  const ChildProcess exported =
      RunChildProcess(HORALIS_EXPORT_PROGRAM, {"-C", "alt", "--format", "csv", "1995"}, password);
  ASSERT_EQ(exported.exitCode, 0) << exported.errors;
  std::ofstream("export.csv", std::ios::binary) << exported.output;

  const ChildProcess imported =
      RunChildProcess(HORALIS_IMPORT_PROGRAM, {"-C", "neu", "--apply", "export.csv"}, password);
  EXPECT_EQ(imported.exitCode, 0) << imported.output << imported.errors;
  EXPECT_EQ(Difference(MonthFiles("neu"), MonthFiles("alt")), "");

  // The second time every day is the same and no file is touched.
  std::map<std::string, fs::file_time_type> written;
  for (const auto& entry : fs::directory_iterator("neu"))
    written[entry.path().filename().string()] = fs::last_write_time(entry.path());
  const std::map<std::string, std::string> before = MonthFiles("neu");
  const ChildProcess again =
      RunChildProcess(HORALIS_IMPORT_PROGRAM, {"-C", "neu", "--apply", "export.csv"}, password);
  EXPECT_EQ(again.exitCode, 0) << again.output << again.errors;
  EXPECT_NE(
      again.output.find("neu 0, gleich " + std::to_string(kDays.size()) + ", anders 0, fehler 0\n"),
      std::string::npos)
      << again.output;
  EXPECT_NE(again.output.find("Keine Datei geschrieben."), std::string::npos) << again.output;
  EXPECT_EQ(Difference(MonthFiles("neu"), before), "");
  for (const auto& entry : fs::directory_iterator("neu")) {
    EXPECT_EQ(fs::last_write_time(entry.path()), written[entry.path().filename().string()])
        << entry.path();
  }
}

}  // namespace
}  // namespace horalis::testing
