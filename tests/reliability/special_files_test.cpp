// Names in the data directory that are no regular file: a FIFO, a device, a directory. None
// of them can hold the program in open() or feed it without end; each is the I/O report of
// that file where it is needed, and where it is only read it is named and passed.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "common/io_error.h"
#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

namespace fs = std::filesystem;

const CalendarDate kDate{1995, 3, 5};

std::function<void(const std::string&)> Fifo() {
  return [](const std::string& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); };
}

std::function<void(const std::string&)> EndlessDevice() {
  return [](const std::string& name) { fs::create_symlink("/dev/zero", name); };
}

void EarlierStart() {
  WriteParameterFile(DefaultParameters());
  WriteLastTimesFile({"07:00", "15:12"});
}

TEST(SpecialFiles, AStartFileThatIsNoRegularFileIsReportedAtOnce) {
  const struct {
    const char* what;
    const char* name;
    std::function<void(const std::string&)> make;
  } cases[] = {
      {"a FIFO as the last-times file", "horalis1.dat", Fifo()},
      {"a FIFO as the parameter file", "horalis.par", Fifo()},
      {"an endless device as the last-times file", "horalis1.dat", EndlessDevice()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kDate};
    EarlierStart();
    fs::remove(c.name);
    c.make(c.name);
    s.StartWith(kDefaultPassword);
    const RunError outcome = RunErrorOf(s);
    EXPECT_EQ(outcome.error, ENXIO);
    EXPECT_EQ(outcome.file, c.name);
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(c.name))) << "it was not replaced";
  }
}

TEST(SpecialFiles, TodaysMonthAsAFifoOrADeviceIsNamedAndNeverSavedInto) {
  for (const auto& make : {Fifo(), EndlessDevice()}) {
    Scenario s{kDate};
    EarlierStart();
    make("1995.03");
    s.StartWith(kDefaultPassword);
    s.Then([&] { EXPECT_EQ(s.Text(21, 6, 41), "Die Datei 1995.03 ist nicht lesbar !"); });
    s.Press(Key::kF2);
    const RunError outcome = RunErrorOf(s);
    EXPECT_EQ(outcome.error, ENXIO);
    EXPECT_EQ(outcome.file, "1995.03");
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status("1995.03")));
  }
}

// The report names a file as it is named on the disk, in UTF-8, also when its name holds a
// character typed into the mask: the year "19ä5" (taken in capitals) and F7 with a
// directory in the place of the month file "19Ä5.03".
TEST(SpecialFiles, TheReportNamesTheFileInUtf8) {
  Scenario s{kDate};
  EarlierStart();
  fs::create_directory("19Ä5.03");
  s.StartWith(kDefaultPassword).Type("03").Type("19ä5").Press(Key::kF7).Type("J");
  const RunError outcome = RunErrorOf(s);
  EXPECT_EQ(outcome.error, EISDIR);
  EXPECT_EQ(outcome.file, "19Ä5.03");
}

}  // namespace
}  // namespace horalis::testing
