// The parameter screen's store (F6, then F2 or F7 and J) keeps the history of the records
// in force in horalis.hst: a directory without one gets it begun with the record that was
// in force until then, from 0001-01-01, and the stored record from today.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "screen/attributes.h"

#include "account_session.h"

namespace horalis::testing {
namespace {

TEST(ParameterStore, TheHistoryOfTheRecordsInForce) {
  ParameterRecord eight = WithHoursPerDay("8.20");
  ParameterRecord eightLunch = eight;
  eightLunch[ParameterSlot::lunchBreak] = "1.75";
  struct Case {
    const char* what;
    std::string before;         // horalis.hst; empty: none
    std::vector<KeyStep> keys;  // on the parameter screen
    std::string after;
  } cases[] = {
      {"F2 on a first directory",
       "",
       {std::string("8"), Key::kF2},
       HistoryEntry("0001-01-01", DefaultParameters()) + HistoryEntry("1995-03-05", eight)},
      {"F7 and J likewise",
       "",
       {std::string("8"), Key::kF7, std::string("j")},
       HistoryEntry("0001-01-01", DefaultParameters()) + HistoryEntry("1995-03-05", eight)},
      {"a second store on the same day replaces that day's entry",
       "",
       {std::string("8"), Key::kF2, Key::kDown, std::string("1"), Key::kF2},
       HistoryEntry("0001-01-01", DefaultParameters()) + HistoryEntry("1995-03-05", eightLunch)},
      {"a store that changes nothing adds no entry",
       "",
       {Key::kF2},
       HistoryEntry("0001-01-01", DefaultParameters())},
      {"a history kept so far gets today's entry behind its own",
       HistoryEntry("0001-01-01", WithHoursPerDay("6.00")) +
           HistoryEntry("1995-01-01", DefaultParameters()),
       {std::string("8"), Key::kF2},
       HistoryEntry("0001-01-01", WithHoursPerDay("6.00")) +
           HistoryEntry("1995-01-01", DefaultParameters()) + HistoryEntry("1995-03-05", eight)},
      {"F7 and N stores nothing", "", {std::string("8"), Key::kF7, std::string("n")}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    s.StartFirstTime();
    if (!c.before.empty()) s.Then([&] { s.WriteFile("horalis.hst", c.before); });
    s.Press(Key::kF6).Play(c.keys);
    s.Run();
    SCOPED_TRACE(s.Dump());
    if (c.after.empty()) {
      EXPECT_FALSE(s.FileExists("horalis.hst"));
      continue;
    }
    ASSERT_TRUE(s.FileExists("horalis.hst"));
    const std::string history = s.FileBytes("horalis.hst");
    EXPECT_EQ(history, c.after);
    // The latest entry is the record horalis.par holds now.
    EXPECT_EQ(history.substr(history.size() - 2106), s.FileBytes("horalis.par").substr(0, 2106));
  }
}

TEST(ParameterStore, TheAccountShowsTheChangeFromToday) {
  Scenario s{kToday};
  s.StartFirstTime().Press(Key::kF6).Type("8").Press(Key::kF2).Press(Key::kF5);
  s.Press(Key::kF8).Press(Key::kF6);
  s.Run();
  SCOPED_TRACE(s.Dump());
  EXPECT_EQ(s.Text(14, 6, 19), "Anfang      7.");
  EXPECT_EQ(s.Text(15, 6, 19), "05.03.1995  8.");
  EXPECT_EQ(s.Text(19, 6, 48), "Die letzte Änderung gilt ab    : 05.03.1995");
}

// The clock stands before the latest change (set back, or a wrong date after a battery
// change): the store takes the latest entry's date, so that the latest entry stays the
// record horalis.par holds, and the help line says from when it counts.
TEST(ParameterStore, WithTheClockSetBackTheStoreTakesTheLatestChangesDate) {
  const ParameterRecord later = WithHoursPerDay("8.00");
  const std::string history =
      HistoryEntry("0001-01-01", DefaultParameters()) + HistoryEntry("1995-03-10", later);
  const std::string said =
      "Gespeichert, gültig ab 10.03.1995 wie die letzte Änderung (Uhr prüfen) !";
  struct Case {
    const char* what;
    std::vector<KeyStep> keys;
  } cases[] = {
      {"F2", {std::string("9"), Key::kF2}},
      {"F7 and J", {std::string("9"), Key::kF7, std::string("J")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    WriteParameterFile(later);
    WriteLastTimesFile({"07:00", "15:12"});
    s.WriteFile("horalis.hst", history);
    s.StartWith(kDefaultPassword).Press(Key::kF6).Play(c.keys);
    s.Then([&] {
      EXPECT_EQ(s.Text(22, 6, 5 + static_cast<int>(Utf8ToCp437(said).size())), said) << s.Dump();
      EXPECT_EQ(s.Attribute(6, 22), kAttrAlert);
      const std::string stored = s.FileBytes("horalis.hst");
      EXPECT_EQ(stored.size(), history.size()) << "an entry was added before the latest one";
      EXPECT_EQ(stored.substr(0, 10 + 2106), history.substr(0, 10 + 2106));
      EXPECT_EQ(stored.substr(2116, 10), "1995-03-10");
      EXPECT_EQ(stored.substr(stored.size() - 2106), s.FileBytes("horalis.par").substr(0, 2106));
      EXPECT_NE(s.FileBytes("horalis.par"), ParameterFileBytesOf(later));
      EXPECT_FALSE(s.InMask());
    });
    // F7 leaves at the next key, once the message has been read.
    if (c.keys.size() == 3) s.Press(Key::kEnter).Then([&] { EXPECT_TRUE(s.InMask()); });
    s.Run();
  }
}

// A history that cannot be written (a directory or a FIFO where it should be) refuses the
// store as a whole with the file named: the parameter file stays as it was, the program
// goes on with its parameters, and what was typed stays on the screen.
TEST(ParameterStore, AHistoryThatCannotBeWrittenRefusesTheStore) {
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* said;
  } cases[] = {
      {"a directory", [] { std::filesystem::create_directory("horalis.hst"); },
       "Die Datei horalis.hst ist ein Verzeichnis !"},
      {"a FIFO", [] { ::mkfifo("horalis.hst", 0600); },
       "Die Datei horalis.hst ist keine normale Datei !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    WriteParameterFile(DefaultParameters());
    WriteLastTimesFile({"07:00", "15:12"});
    c.make();
    const std::string parameters = s.FileBytes("horalis.par");
    s.StartWith(kDefaultPassword).Press(Key::kF6).Type("8").Press(Key::kF2);
    s.Then([&] {
      EXPECT_EQ(s.Text(22, 6, 5 + static_cast<int>(std::string(c.said).size())), c.said)
          << s.Dump();
      EXPECT_EQ(s.Text(5, 29, 32), "8.20");
      EXPECT_EQ(s.FileBytes("horalis.par"), parameters);
    });
    s.Press(Key::kF5).Then([&] {
      EXPECT_TRUE(s.InMask());
      EXPECT_EQ(s.State().settings.parameterRecord, DefaultParameters());
    });
    s.Run();
  }
}

}  // namespace
}  // namespace horalis::testing
