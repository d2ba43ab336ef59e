// A file of the account that cannot be read or written (a directory or a FIFO in its place,
// a file without read permission, one a byte over its limit) never ends the program. F8
// names it on the mask's message line and keeps the mask as typed, or, for the settings,
// opens with their defaults and says so; every change of the pages that would write it is
// refused with its name, and nothing is written.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "account_session.h"
#include "common/cp437.h"
#include "day_operations/day_script.h"
#include "day_operations/month_bytes.h"
#include "file_faults.h"
#include "screen/attributes.h"

namespace horalis::testing {
namespace {

namespace fs = std::filesystem;

const DayEntry kTypedDay{.day = "05", .arrival = "0800", .leave = "1630", .remark = "VOR F8"};

// The dump of the mask with `message` on its message line as the mask shows its messages:
// columns 6-55 of row 21, blinking.
std::string WithMaskMessage(const std::string& dump, const std::string& message) {
  std::istringstream lines(dump);
  std::string result;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("21|")) {
      std::string cells = Utf8ToCp437(line.substr(3, line.size() - 4));
      cells.replace(5, 50, MessageCells(Utf8ToCp437(message)));
      line = "21|" + Cp437ToUtf8(cells) + "|";
    } else if (line.starts_with("21 ")) {
      char alert[3];
      std::snprintf(alert, sizeof alert, "%02X", kAttrAlert);
      for (int column = 6; column <= 55; ++column)
        line.replace(3 + static_cast<std::size_t>(column - 1) * 2, 2, alert);
    }
    result += line + "\n";
  }
  return result;
}

// What the files hold where the fault keeps a content.
std::string ContentOf(const std::string& file) {
  if (file == "horalis.hst") return HistoryEntry("0001-01-01", DefaultParameters());
  if (file == "horalis.kto") return "# Konto\n1995-01-10;KORREKTUR;1;Januar\n";
  return "bundesland=BY\n";
}

// The mask with a day typed, F8, and F2 after it: the day is saved as typed.
void ExpectTheDaySavedAsTyped(Scenario& s) {
  ASSERT_TRUE(s.FileExists(kMonthFile)) << s.Dump();
  const std::string file = s.FileBytes(kMonthFile);
  ExpectRecord(SlotBytes(file, 5), SavedRecord(kTypedDay), "slot 5");
  ExpectRecord(SlotBytes(file, kCopySlotNumber), SavedRecord(kTypedDay), "the copy slot");
}

TEST(AccountFileFaults, F8NamesAHistoryOrBookingsThatCannotBeReadAndKeepsTheMask) {
  for (const std::string file : {"horalis.hst", "horalis.kto"}) {
    for (const FileFault& fault : FileFaults()) {
      SCOPED_TRACE(file + " " + fault.what);
      WhereTheFaultHolds(fault, [&] {
        Scenario s{kToday};
        fault.make(file, ContentOf(file));
        const std::map<std::string, std::string> before = DirectoryEntries();
        std::string typed;
        std::string afterF8;
        s.StartInMask();
        EnterDay(s, kTypedDay);
        s.Then([&] { typed = s.Dump(); });
        s.Press(Key::kF8).Then([&] { afterF8 = s.Dump(); });
        s.Press(Key::kF2);
        const RunError end = RunErrorOf(s);
        EXPECT_EQ(end.error, 0) << end.file;
        EXPECT_EQ(afterF8, WithMaskMessage(typed, FaultMessage(file, fault)));
        ExpectTheDaySavedAsTyped(s);
        // The fault is as it was: nothing read from it was written back, nothing put in its
        // place.
        const std::map<std::string, std::string> after = DirectoryEntries();
        EXPECT_EQ(after.at(file), before.at(file));
      });
    }
  }
}

TEST(AccountFileFaults, SettingsThatCannotBeReadAreTheDefaultsAndSaySo) {
  const std::string file = "horalis.cfg";
  for (const FileFault& fault : FileFaults()) {
    SCOPED_TRACE(fault.what);
    WhereTheFaultHolds(fault, [&] {
      Scenario s{kToday};
      fault.make(file, ContentOf(file));
      const std::string said =
          "Die Datei horalis.cfg " + std::string(fault.said) + ", es gelten die Vorgaben";
      std::string typed;
      std::string yearMessage;
      std::string settingsRow;
      std::string stateRow;
      std::string afterEsc;
      s.StartInMask();
      EnterDay(s, kTypedDay);
      s.Then([&] { typed = s.Dump(); });
      s.Press(Key::kF8).Then([&] { yearMessage = PageMessage(s); });
      // The settings page shows the defaults (no state, where the file said BY) and why.
      s.Press(Key::kF6).Then([&] {
        settingsRow = s.Text(11, 6, 75);
        stateRow = s.Text(7, 6, 56);
      });
      s.Press(Key::kEsc).Press(Key::kEsc).Then([&] { afterEsc = s.Dump(); });
      s.Press(Key::kF2);
      const RunError end = RunErrorOf(s);
      EXPECT_EQ(end.error, 0) << end.file;
      EXPECT_EQ(yearMessage, said);
      EXPECT_EQ(settingsRow, Padded(said, 70));
      EXPECT_EQ(stateRow, Padded("Bundesland (BW BY BE BB HB HH ... TH, leer: -): ", 51));
      EXPECT_EQ(afterEsc, typed);
      ExpectTheDaySavedAsTyped(s);
    });
  }
}

// A change on a page, the file made faulty after the page was opened (the account opens
// only with a history and bookings it can read).
struct Change {
  const char* what;
  std::string file;
  std::string content;          // of the file before the fault
  std::vector<KeyStep> open;    // on the year page, to the page of the change
  std::vector<KeyStep> change;  // after the fault
};

std::vector<Change> Changes() {
  const std::string twoEntries = HistoryEntry("0001-01-01", DefaultParameters()) +
                                 HistoryEntry("1995-03-01", WithHoursPerDay("8.00"));
  return {
      {"a booking added",
       "horalis.kto",
       "# Konto\n",
       {Key::kF2},
       {Key::kF2, std::string("\r\r1\r\r")}},
      {"a booking deleted",
       "horalis.kto",
       "1995-01-10;KORREKTUR;1;Januar\n",
       {Key::kF2},
       {Key::kF7, std::string("j")}},
      {"the lapse day",
       "horalis.cfg",
       "resturlaub_verfall=31.03.\n",
       {Key::kF6},
       {Key::kF2, std::string("30.06.\r")}},
      {"the least rest",
       "horalis.cfg",
       "# Konto\n",
       {Key::kF6, Key::kUp},
       {Key::kF2, std::string("10\r")}},
      {"the latest change moved back",
       "horalis.hst",
       twoEntries,
       {Key::kF6},
       {Key::kF4, std::string("01.01.1995\r")}},
      {"the year's end",
       "horalis.hst",
       HistoryEntry("0001-01-01", DefaultParameters()),
       {Key::kPgUp, Key::kF4},
       {Key::kF2, std::string("j")}},
  };
}

TEST(AccountFileFaults, EveryChangeIsRefusedWithTheFileNamedAndNothingWritten) {
  for (const Change& c : Changes()) {
    for (const FileFault& fault : FileFaults()) {
      SCOPED_TRACE(std::string(c.what) + ", " + c.file + " " + fault.what);
      WhereTheFaultHolds(fault, [&] {
        Scenario s{kToday};
        s.WriteFile(c.file, c.content);
        std::map<std::string, std::string> before;
        std::string message;
        OpenAccount(s).Play(c.open).Then([&] {
          fault.make(c.file, c.content);
          before = DirectoryEntries();
        });
        s.Play(c.change).Then([&] { message = PageMessage(s); });
        // The program goes on: back to the mask.
        s.Press(Key::kEsc).Press(Key::kEsc);
        const RunError end = RunErrorOf(s);
        EXPECT_EQ(end.error, 0) << end.file;
        EXPECT_EQ(message, FaultMessage(c.file, fault)) << s.Dump();
        EXPECT_EQ(DirectoryEntries(), before);
        EXPECT_EQ(s.State().settings.parameterRecord, DefaultParameters());
        EXPECT_TRUE(s.InMask()) << s.Dump();
      });
    }
  }
}

// A page that reads the file again (the bookings page) meets a fault that came while the
// account was open: the account closes, and the mask comes back as typed with the message.
TEST(AccountFileFaults, AFaultWhileTheAccountIsOpenClosesItAndKeepsTheMask) {
  for (const FileFault& fault : FileFaults()) {
    SCOPED_TRACE(fault.what);
    WhereTheFaultHolds(fault, [&] {
      Scenario s{kToday};
      const std::string file = "horalis.kto";
      s.WriteFile(file, ContentOf(file));
      std::string typed;
      std::string afterF2;
      s.StartInMask();
      EnterDay(s, kTypedDay);
      s.Then([&] { typed = s.Dump(); });
      s.Press(Key::kF8).Then([&] { fault.make(file, ContentOf(file)); });
      s.Press(Key::kF2).Then([&] { afterF2 = s.Dump(); });
      s.Press(Key::kF2);
      const RunError end = RunErrorOf(s);
      EXPECT_EQ(end.error, 0) << end.file;
      EXPECT_EQ(afterF2, WithMaskMessage(typed, FaultMessage(file, fault)));
      ExpectTheDaySavedAsTyped(s);
    });
  }
}

// A directory this user may not write into: the history cannot be begun, the account opens
// with the parameters in force all the same and says so.
TEST(AccountFileFaults, AHistoryThatCannotBeBegunIsNamed) {
  const FileFault readOnly{"a read-only directory", "", {}, true};
  WhereTheFaultHolds(readOnly, [&] {
    Scenario s{kToday};
    std::string typed;
    std::string message;
    s.StartInMask();
    EnterDay(s, kTypedDay);
    s.Then([&] {
      typed = s.Dump();
      fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);
    });
    s.Press(Key::kF8).Then([&] { message = PageMessage(s); });
    s.Press(Key::kEsc);
    const RunError end = RunErrorOf(s);
    EXPECT_EQ(end.error, 0) << end.file;
    EXPECT_EQ(message, "Die Datei horalis.hst kann nicht angelegt werden !");
    EXPECT_EQ(s.Dump(), typed);
    EXPECT_FALSE(s.FileExists("horalis.hst"));
  });
}

}  // namespace
}  // namespace horalis::testing
