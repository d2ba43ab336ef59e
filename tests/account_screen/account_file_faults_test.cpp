// A file of the account that cannot be read or written (a directory or a FIFO in its place,
// a file without read permission, one a byte over its limit) never ends the program: every
// change of the pages that would write it is refused with its name, and nothing is written.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "account_session.h"
#include "file_faults.h"

namespace horalis::testing {
namespace {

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

}  // namespace
}  // namespace horalis::testing
