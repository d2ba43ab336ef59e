/*
 * Copies a scenario's screen, dump and cursor state together, so that rows can be read after the
 * run.
 */
#include "shown_report.h"

#include "support/screen_dump.h"

namespace horalis::testing {

std::string Shown::Cells(int row, int firstColumn, int lastColumn) const {
  std::string text = ScreenText(screen, row, firstColumn, lastColumn);
  // On a blank row npos + 1 wraps to 0 and the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

Shown ShownNow(Scenario& s) {
  return Shown{s.Platform().Screen(), s.Dump(), s.CursorShown()};
}

}  // namespace horalis::testing
