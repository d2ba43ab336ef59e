// A list taller than its rows: which line is selected, which one stands on the first row,
// and the cursor keys that move them. The screen draws the lines itself and asks the list
// where they go.
#pragma once

#include <cstdint>

#include "common/keys.h"

namespace horalis {

enum class ListBar : std::uint8_t {
  kStop,  // a bar on the selected line, stopping at the first and the last line
  kWrap,  // a bar that goes round: Up on the first line to the last, Down on the last to the first
  kNone,  // no bar: the keys move the lines shown
};

class ScrolledList {
 public:
  explicit ScrolledList(int rows, ListBar bar = ListBar::kStop) : rows_(rows), bar_(bar) {}

  // The number of lines, after the lines were read (again); keeps the selection on a line
  // and the rows filled as far as the lines reach.
  void SetCount(int count);
  // Selects the line `index` (kept within the lines) and scrolls it into view.
  void Select(int index);
  // Back to the first line at the top, as for another year.
  void Reset();

  // Up and Down one line, PgUp and PgDn a page of rows, Home and End to the first and the
  // last line. False for any other key, which is left to the screen.
  bool Move(const KeyPress& key);

  int Count() const { return count_; }
  int Rows() const { return rows_; }
  int Top() const { return top_; }
  // The selected line; 0 in a list without a bar.
  int Selected() const { return selected_; }
  bool IsSelected(int index) const { return bar_ != ListBar::kNone && index == selected_; }
  // How many rows hold a line: the rows, or fewer at the end of a short list.
  int ShownRows() const;

 private:
  void Keep();

  int rows_;
  ListBar bar_;
  int count_ = 0;
  int selected_ = 0;
  int top_ = 0;
};

}  // namespace horalis
