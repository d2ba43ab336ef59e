// What the vacation and sick-day overviews share on the screen: the list of dates they fill
// as the year is read (15 entries a column, five columns), and the line that names the
// months that could not be read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "reports/report_screen.h"
#include "screen/attributes.h"
#include "screen/screen_state.h"
#include "screen/screen_text.h"

namespace horalis {

// The line of the summary page that names the months that could not be read ("03 07").
inline void ShowUnreadableMonths(ScreenState& state, int row, const std::vector<int>& months) {
  if (months.empty()) return;
  std::string unreadable;
  for (const int month : months) {
    if (!unreadable.empty()) unreadable += ' ';
    unreadable += TwoDigits(month);
  }
  WriteAt(state, 2, row, "        Nicht lesbare Monate : " + unreadable);
  SetAttributeRun(state, 10, row, 60, kAttrAlert);
}

struct ListPosition {
  int column;
  int row;
};

// Where list entry 1, 2, ... stands; entries after the 75th are counted but not shown.
inline std::optional<ListPosition> PositionOf(int entry) {
  constexpr int kEntriesPerColumn = 15;
  constexpr int kColumns[] = {4, 19, 34, 49, 64};
  if (entry < 1 || entry > kEntriesPerColumn * 5) return std::nullopt;
  return ListPosition{kColumns[(entry - 1) / kEntriesPerColumn],
                      7 + (entry - 1) % kEntriesPerColumn};
}

}  // namespace horalis
