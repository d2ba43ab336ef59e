/*
 * Reads report screens back as text and keeps or checks the state of the main mask after a report,
 * for the report tests to share.
 */
#include "shown_report.h"

#include <gtest/gtest.h>

#include "support/screen_dump.h"

namespace horalis::testing {

std::string Shown::Cells(int row, int firstColumn, int lastColumn) const {
  std::string text = ScreenText(screen, row, firstColumn, lastColumn);
  // For a row of blanks find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole text
  // is erased and an empty row compares equal to "".
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

Shown ShownNow(Scenario& s) {
  return Shown{s.Platform().Screen(), s.Dump(), s.CursorShown()};
}

void KeepMaskAfterReport(Scenario& s, MaskAfterReport& after) {
  // Captures `after` by reference and fills it during Run, so the caller's object must outlive the
  // run.
  s.Then([&s, &after] {
    after.inMask = s.InMask();
    after.field = s.ActiveField();
    after.year = s.Text(7, 21, 24);
  });
}

void ExpectMaskGoesOnUntouched(const MaskAfterReport& after) {
  EXPECT_TRUE(after.inMask);
  EXPECT_EQ(after.field, 3);
  EXPECT_EQ(after.year, "1995");
}

}  // namespace horalis::testing
