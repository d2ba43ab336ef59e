// What the tests of the vacation and sick-day overviews share: month files of status
// days, opening a report from the output menu, the two pages it shows, the main mask as
// the menu leaves it, and comparing screens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/month_file_fixture.h"
#include "support/scenario.h"

namespace horalis::testing {

inline const CalendarDate kReportDate{1995, 3, 5};
inline const std::string kOwnPassword{kDefaultPassword};

struct MonthFileContent {
  std::string name;
  std::vector<StoredDay> days;
};

// A day of the given status, 07:00 to 16:00.
StoredDay Day(int slot, std::string status, std::string password = kOwnPassword);

// Days first, first + 1, ... of one status.
std::vector<StoredDay> DaysOf(int first, int count, const std::string& status,
                              const std::string& password = kOwnPassword);

// F5, menu item `item` and Enter: the report's prompt follows.
Scenario& OpenReport(Scenario& s, int item);

struct Pages {
  TextScreen list;  // the list while it waits for its key
  bool cursorShownWithList = true;
  TextScreen summary;  // the summary while it waits for its key
};

// Opens report `item`, answers the prompt with `year` (nothing typed: the proposed 1995)
// and gives each of the two pages a key.
Pages ShowPages(Scenario& s, int item, std::string_view year = "");

// The main mask as it waits after F5 and the menu left with `key`: Enter on item 8 (the
// menu's own way back), or Esc; with the same month file as the test, which the mask's
// look-up of the day reports on.
TextScreen MaskAfterTheMenu(Key key, const MonthFileContent& file);

void ExpectSameScreen(const TextScreen& actual, const TextScreen& expected);

std::string Trimmed(std::string text);

// The 15 cells of a list column on a row, trailing blanks cut.
std::string Entry(const TextScreen& screen, int column, int row);

}  // namespace horalis::testing
