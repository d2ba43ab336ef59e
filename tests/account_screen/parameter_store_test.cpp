// The parameter screen's store (F6, then F2 or F7 and J) keeps the history of the records
// in force in horalis.hst: a directory without one gets it begun with the record that was
// in force until then, from 0001-01-01, and the stored record from today.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
}  // namespace horalis::testing
