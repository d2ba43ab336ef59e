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

// The scenario's screen now; taken in a Then step, while the report waits.
Shown ShownNow(Scenario& s);

}  // namespace horalis::testing
