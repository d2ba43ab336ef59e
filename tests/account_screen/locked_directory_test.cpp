// A file of the account that is a link into a directory where another HORALIS runs: every
// change of the account's pages is refused with the message, the file is left as it is,
// and the account goes on; opening the account is never refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "account_session.h"
#include "support/month_file_fixture.h"
#include "support/other_program_lock.h"

namespace horalis::testing {
namespace {

namespace fs = std::filesystem;

TEST(AccountInALockedDirectory, EveryChangeIsRefusedAndTheFileLeftAsItIs) {
  const std::string twoEntries = HistoryEntry("0001-01-01", DefaultParameters()) +
                                 HistoryEntry("1995-03-01", WithHoursPerDay("8.00"));
  struct Case {
    const char* what;
    std::string file;           // linked into "other"
    std::string content;        // of the file there
    std::vector<KeyStep> keys;  // on the year page
    std::string message;
  } cases[] = {
      {"a booking added",
       "horalis.kto",
       "# Konto\n",
       {Key::kF2, Key::kF2, std::string("\r\r1\r\r")},
       "Datei horalis.kto gesperrt: dort läuft HORALIS !"},
      {"a booking deleted",
       "horalis.kto",
       "1995-01-10;KORREKTUR;1;Januar\n",
       {Key::kF2, Key::kF7, std::string("j")},
       "Datei horalis.kto gesperrt: dort läuft HORALIS !"},
      {"the lapse day",
       "horalis.cfg",
       "resturlaub_verfall=31.03.\n",
       {Key::kF6, Key::kF2, std::string("30.06.\r")},
       "Datei horalis.cfg gesperrt: dort läuft HORALIS !"},
      {"the state",
       "horalis.cfg",
       "bundesland=BY\n",
       {Key::kF6, Key::kDown, Key::kF2, std::string("nw\r")},
       "Datei horalis.cfg gesperrt: dort läuft HORALIS !"},
      {"the least rest",
       "horalis.cfg",
       "# Konto\n",
       {Key::kF6, Key::kUp, Key::kF2, std::string("10\r")},
       "Datei horalis.cfg gesperrt: dort läuft HORALIS !"},
      {"the latest change moved back",
       "horalis.hst",
       twoEntries,
       {Key::kF6, Key::kF4, std::string("01.01.1995\r")},
       "Datei horalis.hst gesperrt: dort läuft HORALIS !"},
      {"the year's end",
       "horalis.hst",
       HistoryEntry("0001-01-01", DefaultParameters()),
       {Key::kPgUp, Key::kF4, Key::kF2, std::string("j")},
       "Datei horalis.hst gesperrt: dort läuft HORALIS !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    fs::create_directory("other");
    s.WriteFile("other/" + c.file, c.content);
    fs::create_symlink("other/" + c.file, c.file);
    const OtherProgram other("other");
    std::string parameters;
    OpenAccount(s).Then([&] { parameters = s.FileBytes("horalis.par"); });
    s.Play(c.keys);
    s.Run();
    SCOPED_TRACE(s.Dump());
    EXPECT_EQ(PageMessage(s), c.message);
    EXPECT_EQ(s.FileBytes("other/" + c.file), c.content);
    EXPECT_TRUE(fs::is_symlink(c.file));
    EXPECT_EQ(s.FileBytes("horalis.par"), parameters);
    EXPECT_EQ(s.State().settings.parameterRecord, DefaultParameters());
  }
}

TEST(AccountInALockedDirectory, StatusBStopsAtTheMonthThatIsThere) {
  // April 1995 a link into the other program's directory: Epiphany in January is saved
  // before it, Good Friday and every holiday after it are not. At the end of the year,
  // when every holiday of it has come.
  Scenario s{CalendarDate{1995, 12, 27}};
  s.WriteFile("horalis.cfg", "bundesland=BY\nkonto_beginn=1995-01-01\n");
  fs::create_directory("other");
  WriteMonthFile("other/1995.04", {Worked(3)});
  const std::string april = s.FileBytes("other/1995.04");
  fs::create_symlink("other/1995.04", "1995.04");
  const OtherProgram other("other");
  OpenAccount(s).Press(Key::kF7).Press(Key::kF2).Type("j");
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(PageMessage(s), "Datei 1995.04 gesperrt: dort läuft HORALIS !");
  EXPECT_EQ(s.FileBytes("other/1995.04"), april);
  EXPECT_TRUE(fs::is_symlink("1995.04"));
  EXPECT_TRUE(s.FileExists("1995.01"));
  for (const char* month : {"1995.05", "1995.06", "1995.08", "1995.10", "1995.11", "1995.12"})
    EXPECT_FALSE(s.FileExists(month)) << month;
  // The list read again: January's holiday has its day, the others are still marked.
  EXPECT_EQ(s.Text(7, 62, 73), std::string(12, ' '));
  EXPECT_EQ(s.Text(8, 62, 73), "ohne Eintrag");
  EXPECT_EQ(s.FileBytes("horalis1.dat"), std::string(kStartTimes));
}

TEST(AccountInALockedDirectory, TheAccountOpensWhereItsHistoryCannotBeBegun) {
  // horalis.hst a link to a file not there yet, in the other program's directory.
  Scenario s{kToday};
  fs::create_directory("other");
  fs::create_symlink("other/horalis.hst", "horalis.hst");
  const OtherProgram other("other");
  OpenAccount(s).Press(Key::kF6);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.Text(14, 6, 11), "Anfang");
  EXPECT_FALSE(fs::exists("other/horalis.hst"));
}

}  // namespace
}  // namespace horalis::testing
