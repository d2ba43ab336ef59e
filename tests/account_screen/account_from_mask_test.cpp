// F8 on the main mask: the account opens, and Esc gives the mask back exactly as it was,
// with what was typed still in its fields and saved by F2 as typed. F8 in the mask's key
// bar and help; opening the account creates the parameter history and nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account_session.h"
#include "day_operations/day_script.h"
#include "day_operations/month_bytes.h"
#include "screen/attributes.h"

namespace horalis::testing {
namespace {

TEST(AccountFromTheMask, EscGivesTheMaskBackAsTypedAndF2SavesIt) {
  const DayEntry day{.day = "05", .arrival = "0800", .leave = "1630", .remark = "VOR DEM KONTO"};
  Scenario s{kToday};
  s.StartInMask();
  EnterDay(s, day);  // the cursor ends on the first cell of the second remark line
  std::string before;
  std::string title;
  s.Then([&] { before = s.Dump(); });
  // Every page of the account once, and its help.
  s.Press(Key::kF8).Then([&] { title = s.Text(4, 6, 26); });
  for (const Key key :
       {Key::kPgUp, Key::kF2, Key::kEsc, Key::kF4, Key::kEsc, Key::kF6, Key::kEsc, Key::kF7,
        Key::kEsc, Key::kF8, Key::kF4, Key::kEsc, Key::kF3, Key::kEsc, Key::kEsc})
    s.Press(key);
  std::string after;
  s.Then([&] { after = s.Dump(); });
  s.Press(Key::kF2);
  s.Run();
  EXPECT_EQ(title, "ARBEITSZEITKONTO 1995");
  EXPECT_EQ(after, before);
  ASSERT_TRUE(s.FileExists(kMonthFile)) << s.Dump();
  const std::string file = s.FileBytes(kMonthFile);
  ExpectRecord(SlotBytes(file, 5), SavedRecord(day), "slot 5");
  ExpectRecord(SlotBytes(file, kCopySlotNumber), SavedRecord(day), "the copy slot");
}

TEST(AccountFromTheMask, InTheMiddleOfAFieldTheCursorComesBackToItsFirstCell) {
  // As after every function key of the mask (F9 too): the field is entered afresh.
  Scenario s{kToday};
  s.StartInMask().Press(Key::kDown).Press(Key::kDown).Press(Key::kDown).Type("16");
  std::string before;
  s.Then([&] { before = s.Dump(); });
  s.Press(Key::kF8).Press(Key::kEsc);
  s.Run();
  EXPECT_EQ(s.Dump(), before.replace(before.find("cursor 24,10"), 12, "cursor 21,10"));
  EXPECT_EQ(s.Text(10, 21, 25), "16:12");
  EXPECT_EQ(s.ActiveField(), 5);
}

TEST(AccountFromTheMask, F8InTheKeyBarAndTheHelp) {
  Scenario s{kToday};
  s.StartInMask();
  s.Then([&] {
    EXPECT_EQ(s.Text(24, 55, 72), "F8KONTO  F9       ");
    for (int column = 57; column <= 61; ++column)
      EXPECT_EQ(s.Attribute(column, 24), kAttrHighlight) << column;
  });
  // Two pages down the help shows its lines 35 on: F8 on the second row, F9 below it.
  s.Press(Key::kF3).Press(Key::kPgDn).Press(Key::kPgDn);
  s.Run();
  EXPECT_EQ(s.Text(5, 15, 65), "F8    : Arbeitszeitkonto" + std::string(27, ' ')) << s.Dump();
  EXPECT_EQ(s.Text(6, 15, 39), "F9    : Noch nicht belegt");
}

TEST(AccountFromTheMask, OpeningTheAccountBeginsTheParameterHistoryAndWritesNothingElse) {
  Scenario s{kToday};
  std::vector<std::string> before;
  s.StartInMask().Then([&] { before = s.FileNames(); });
  s.Press(Key::kF8).Press(Key::kEsc);
  s.Run();
  EXPECT_EQ(before, (std::vector<std::string>{"horalis.par", "horalis1.dat"}));
  EXPECT_EQ(s.FileNames(),
            (std::vector<std::string>{"horalis.hst", "horalis.par", "horalis1.dat"}));
  // The parameters in force so far hold for every day before a change.
  EXPECT_EQ(s.FileBytes("horalis.hst"), HistoryEntry("0001-01-01", DefaultParameters()));
}

}  // namespace
}  // namespace horalis::testing
