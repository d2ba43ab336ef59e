// F3 on the account's pages: the account's own help in the help window, scrolled to its
// end, and the page back exactly as it was after Esc.
#include <gtest/gtest.h>

#include <string>

#include "account_session.h"

namespace horalis::testing {
namespace {

TEST(AccountHelp, TheAccountsHelpAndThePageBackAfterEsc) {
  struct Case {
    const char* what;
    Key page;  // from the year page; Esc: the year page itself
  } cases[] = {
      {"the year page", Key::kEsc}, {"the bookings", Key::kF2}, {"the vacation", Key::kF4},
      {"the settings", Key::kF6},   {"the holidays", Key::kF7}, {"the check", Key::kF8},
      {"the month", Key::kEnter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s{kToday};
    OpenAccount(s);
    if (c.page != Key::kEsc) s.Press(c.page);
    std::string before;
    std::string first;
    s.Then([&] { before = s.Dump(); });
    s.Press(Key::kF3).Then([&] { first = s.Text(4, 15, 44); });
    s.Press(Key::kEsc);
    s.Run();
    EXPECT_EQ(first, "Arbeitszeitkonto" + std::string(14, ' '));
    EXPECT_EQ(s.Dump(), before);
  }
}

TEST(AccountHelp, ItsLastLinesCanBeRead) {
  Scenario s{kToday};
  OpenAccount(s).Press(Key::kF3);
  for (int page = 0; page < 5; ++page)
    s.Press(Key::kPgDn);
  s.Run();
  SCOPED_TRACE(s.Dump());
  // The last page ends with the text's last line and a blank one.
  EXPECT_EQ(s.Text(19, 15, 65).find("Programm nicht. Die Prüfung ändert keinen Tag."), 0u);
  EXPECT_EQ(s.Text(20, 15, 65), std::string(51, ' '));
  EXPECT_EQ(s.Text(3, 66, 68), "══↑");  // nothing more below
}

}  // namespace
}  // namespace horalis::testing
