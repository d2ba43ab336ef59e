#include "widgets/scrolled_list.h"

#include <algorithm>

namespace horalis {

void ScrolledList::SetCount(int count) {
  count_ = std::max(0, count);
  Keep();
}

void ScrolledList::Select(int index) {
  selected_ = index;
  Keep();
}

void ScrolledList::Reset() {
  selected_ = 0;
  top_ = 0;
}

int ScrolledList::ShownRows() const {
  return std::clamp(count_ - top_, 0, rows_);
}

bool ScrolledList::Move(const KeyPress& key) {
  if (!key.IsExtended()) return false;
  const int last = count_ - 1;
  // Without a bar the keys move the first row; with one they move the bar, and the rows
  // follow it.
  int& moved = bar_ == ListBar::kNone ? top_ : selected_;
  switch (key.Code()) {
    case scan::kUp:
      moved = bar_ == ListBar::kWrap && moved == 0 ? last : moved - 1;
      break;
    case scan::kDown:
      moved = bar_ == ListBar::kWrap && moved >= last ? 0 : moved + 1;
      break;
    case scan::kPgUp:
      moved -= rows_;
      break;
    case scan::kPgDn:
      moved += rows_;
      break;
    case scan::kHome:
      moved = 0;
      break;
    case scan::kEnd:
      moved = last;
      break;
    default:
      return false;
  }
  Keep();
  return true;
}

void ScrolledList::Keep() {
  const int lastTop = std::max(0, count_ - rows_);
  if (bar_ == ListBar::kNone) {
    selected_ = 0;
    top_ = std::clamp(top_, 0, lastTop);
    return;
  }
  selected_ = std::clamp(selected_, 0, std::max(0, count_ - 1));
  top_ = std::clamp(top_, std::max(0, selected_ - rows_ + 1), selected_);
  // A list that got shorter (a line deleted near its end) fills the rows again.
  top_ = std::min(top_, lastTop);
}

}  // namespace horalis
