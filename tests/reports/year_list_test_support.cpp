/*
 * Builds month files of status days, drives the report menu and compares screens for the year-list
 * tests. The helpers queue key presses and screen captures on a Scenario, and the captures are
 * filled in once Run plays the queue. OpenReport leaves running to its caller, while ShowPages and
 * MaskAfterTheMenu run the scenario themselves.
 */
#include "year_list_test_support.h"

#include <gtest/gtest.h>

#include "support/screen_dump.h"

namespace horalis::testing {

StoredDay Day(int slot, std::string status, std::string password) {
  StoredDay day = Worked(slot, "07:00", "16:00", std::move(status));
  day.password = std::move(password);
  return day;
}

std::vector<StoredDay> DaysOf(int first, int count, const std::string& status,
                              const std::string& password) {
  std::vector<StoredDay> days;
  for (int slot = first; slot < first + count; ++slot)
    days.push_back(Day(slot, status, password));
  return days;
}

Scenario& OpenReport(Scenario& s, int item) {
  s.Press(Key::kF5);
  // The menu opens on item 1, so item 4 takes three Downs and item 1 none.
  for (int below = 1; below < item; ++below)
    s.Press(Key::kDown);
  return s.Press(Key::kEnter);
}

Pages ShowPages(Scenario& s, int item, std::string_view year) {
  Pages pages;
  OpenReport(s, item).Type(year).Press(Key::kEnter);
  s.Idle(1);  // no key is waiting while the months are read
  s.Then([&] {
    pages.list = s.Platform().Screen();
    pages.cursorShownWithList = s.CursorShown();
  });
  s.Press(Key::kEnter);
  s.Then([&] { pages.summary = s.Platform().Screen(); });
  s.Press(Key::kEnter);
  s.Run();
  return pages;
}

TextScreen MaskAfterTheMenu(Key key, const MonthFileContent& file) {
  Scenario s{kReportDate};
  s.StartInMask().Press(Key::kF5);
  WriteMonthFile(file.name, file.days);
  // One Up from the first item wraps round to item 8, whose Enter leaves the menu.
  if (key == Key::kEnter) s.Press(Key::kUp);
  s.Press(key);
  TextScreen mask;
  s.Then([&] { mask = s.Platform().Screen(); });
  s.Run();
  return mask;
}

void ExpectSameScreen(const TextScreen& actual, const TextScreen& expected) {
  for (int row = 1; row <= kScreenRows; ++row) {
    EXPECT_EQ(ScreenText(actual, row, 1, kScreenColumns),
              ScreenText(expected, row, 1, kScreenColumns))
        << "row " << row;
    EXPECT_EQ(AttributeRow(actual, row), AttributeRow(expected, row))
        << "attributes of row " << row;
  }
}

std::string Trimmed(std::string text) {
  // For a text of blanks alone find_last_not_of gives npos, and npos + 1 is 0, so the whole text
  // is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string Entry(const TextScreen& screen, int column, int row) {
  return Trimmed(ScreenText(screen, row, column, column + 14));
}

}  // namespace horalis::testing
