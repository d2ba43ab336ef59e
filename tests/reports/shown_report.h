// What the tests of the screen reports keep of a report: its screen at the moment it
// waited for its final key, read back as text.
#pragma once

#include <string>

#include "platform/text_screen.h"
#include "support/scenario.h"

namespace horalis::testing {

struct Shown {
  TextScreen screen;
  std::string dump;
  bool cursorShown = false;

  // Cells firstColumn to lastColumn of a row, trailing blanks left off.
  std::string Cells(int row, int firstColumn, int lastColumn) const;
  // Columns 2-79 of a row (inside the frame), trailing blanks left off.
  std::string Row(int row) const { return Cells(row, 2, 79); }
};

// The rule under a report's title, inside the frame: 78 cells of U+2500.
inline const std::string kReportRule = [] {
  std::string rule;
  for (int i = 0; i < 78; ++i)
    rule += "─";
  return rule;
}();

// The scenario's screen now; taken in a Then step, while the report waits.
Shown ShownNow(Scenario& s);

// Where the main mask stands once a report has ended: back or not, its active field and
// the year it shows.
struct MaskAfterReport {
  bool inMask = false;
  int field = 0;
  std::string year;
};

// Keeps in `after`, at this point of the script, where the mask stands.
void KeepMaskAfterReport(Scenario& s, MaskAfterReport& after);

// The keys the report read, and the one that ended it, were its own: the mask of 1995 goes
// on with the prompt's Enter (in field 3), and nothing was typed into it.
void ExpectMaskGoesOnUntouched(const MaskAfterReport& after);

}  // namespace horalis::testing
