// A data file that is a link into another data directory: a save writes there only under
// that directory's lock. While another program holds it, the save is refused with a
// message, nothing is written, and the mask keeps what was typed; once the lock is free,
// the same save goes through.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "common/cp437.h"
#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "reliability_support.h"
#include "support/month_file_fixture.h"
#include "support/other_program_lock.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

namespace fs = std::filesystem;

// Our directory with the parameter and last-times files, and the month 1995.03 kept in
// "other" (another program's data directory), reached through a link.
void LinkedMonth() {
  WriteParameterFile(DefaultParameters());
  WriteLastTimesFile({"07:00", "15:12"});
  fs::create_directory("other");
  WriteMonthFile("other/1995.03", {Worked(24, "08:00", "17:00")});
  fs::create_symlink("other/1995.03", "1995.03");
}

constexpr char kLockedMessage[] = "Datei 1995.03 gesperrt: dort läuft HORALIS !";

struct Operation {
  const char* what;
  std::function<void(Scenario&)> keys;
};

const Operation kOperations[] = {
    {"F2", [](Scenario& s) { s.Press(Key::kF2); }},
    {"F4",
     [](Scenario& s) {
       s.Press(Key::kDown).Press(Key::kDown).Press(Key::kDown).Type("Notiz").Press(Key::kF4);
     }},
    {"F7 J", [](Scenario& s) { s.Press(Key::kF7).Type("J"); }},
    {"F10 J", [](Scenario& s) { s.Press(Key::kF10).Type("J"); }},
};

TEST(LinkedDirectory, ASaveIntoADirectoryAnotherProgramHoldsIsRefusedAndKeepsTheMask) {
  for (const Operation& operation : kOperations) {
    SCOPED_TRACE(operation.what);
    Scenario s{kReliabilityToday};
    LinkedMonth();
    const std::string month = s.FileBytes("other/1995.03");
    OtherProgram other("other");
    s.StartWith(kDefaultPassword).Type("03").Type("1995").Type("0815").Type("1642");
    std::string maskBefore;
    s.Then([&] { maskBefore = s.Text(9, 1, 25) + s.Text(10, 1, 25); });
    operation.keys(s);
    s.Then([&] {
      EXPECT_EQ(s.Text(21, 6, 49), kLockedMessage) << s.Dump();
      EXPECT_EQ(s.Attribute(6, 21), 0x9C);
      EXPECT_TRUE(s.InMask());
      EXPECT_EQ(s.Text(9, 1, 25) + s.Text(10, 1, 25), maskBefore) << "the times typed are kept";
      EXPECT_EQ(s.FileBytes("other/1995.03"), month);
      EXPECT_EQ(fs::read_symlink("1995.03"), "other/1995.03");
      EXPECT_FALSE(HasTemporaryFile("other"));
      other.End();
    });
    // The other program has ended: the same save goes through, through the link.
    s.Press(Key::kF2).Then([&] {
      EXPECT_EQ(s.Text(21, 6, 49), std::string(44, ' ')) << s.Dump();
      EXPECT_NE(s.FileBytes("other/1995.03"), month);
      EXPECT_TRUE(fs::is_symlink("1995.03"));
    });
    s.Run();
  }
}

TEST(LinkedDirectory, TheParameterScreensSaveIsRefusedTooAndKeepsWhatWasTyped) {
  Scenario s{kReliabilityToday};
  WriteLastTimesFile({"07:00", "15:12"});
  fs::create_directory("other");
  WriteParameterFile(DefaultParameters());
  fs::rename("horalis.par", "other/horalis.par");
  fs::create_symlink("other/horalis.par", "horalis.par");
  const std::string parameters = s.FileBytes("other/horalis.par");
  OtherProgram other("other");
  s.StartWith(kDefaultPassword).Press(Key::kF6).Type("800").Press(Key::kF2);
  s.Then([&] {
    EXPECT_EQ(s.Text(22, 6, 53), "Datei horalis.par gesperrt: dort läuft HORALIS !") << s.Dump();
    EXPECT_EQ(s.Text(5, 29, 32), "8.00") << s.Dump();
    EXPECT_EQ(s.FileBytes("other/horalis.par"), parameters);
  });
  // F7 J is refused as well and stays on the screen; F5 leaves it, the file unchanged.
  s.Press(Key::kF7).Type("J").Then([&] {
    EXPECT_EQ(s.Text(22, 6, 53), "Datei horalis.par gesperrt: dort läuft HORALIS !");
    EXPECT_FALSE(s.InMask());
  });
  s.Press(Key::kF5).Then([&] {
    EXPECT_TRUE(s.InMask());
    EXPECT_EQ(s.FileBytes("other/horalis.par"), parameters);
    EXPECT_EQ(s.State().settings.parameterRecord[ParameterSlot::hoursPerDay],
              DefaultParameters()[ParameterSlot::hoursPerDay])
        << "the program goes on with the parameters of the file";
  });
  s.Run();
}

// Refused while the other program runs, the same F2 saves once it has ended, and the help
// line gives the message up for the field's help at once, not only when the cursor moves.
TEST(LinkedDirectory, TheParameterScreensLockMessageGoesWithTheSaveThatGoesThrough) {
  Scenario s{kReliabilityToday};
  WriteLastTimesFile({"07:00", "15:12"});
  WriteParameterFile(DefaultParameters());
  fs::create_directory("other");
  fs::create_symlink("other/horalis.hst", "horalis.hst");
  OtherProgram other("other");
  s.StartWith(kDefaultPassword).Press(Key::kF6).Type("800").Press(Key::kF2);
  s.Then([&] {
    EXPECT_EQ(s.Text(22, 6, 53), "Datei horalis.hst gesperrt: dort läuft HORALIS !") << s.Dump();
    EXPECT_FALSE(fs::exists("other/horalis.hst"));
    other.End();
  });
  s.Press(Key::kF2).Then([&] {
    // "800" filled the first field, so the cursor stands in the second.
    EXPECT_EQ(s.Text(22, 6, 66), "Hier die Mittagspause in Stunden eingeben ! (Format beachten)")
        << s.Dump();
    EXPECT_EQ(s.Text(22, 67, 79), std::string(13, ' '));
    EXPECT_EQ(s.Attribute(6, 22), 0x70);
    EXPECT_TRUE(fs::exists("other/horalis.hst"));
  });
  s.Run();
}

}  // namespace
}  // namespace horalis::testing
