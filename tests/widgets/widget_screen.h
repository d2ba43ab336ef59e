// A blank screen in the masks' colours for one widget, with a scenario's key script: the
// widget is called directly, not through the program. One for every case.
#pragma once

#include <string>
#include <string_view>

#include "screen/screen_state.h"
#include "support/scenario.h"

namespace horalis::testing {

struct WidgetScreen {
  WidgetScreen();

  ScreenState& Screen() { return s.State().screen; }
  // Writes `text` at (column, row) of the whole screen and makes its cells and one more
  // the console's window: a field as the masks open it, the cursor on its first cell.
  void OpenField(int column, int row, std::string_view text);
  // Cells of a row as UTF-8.
  std::string Text(int row, int firstColumn, int lastColumn) const {
    return s.Text(row, firstColumn, lastColumn);
  }

  Scenario s{CalendarDate{1995, 3, 5}};
};

}  // namespace horalis::testing
