#include "widgets/field_cursor.h"

namespace horalis {

CursorMove FieldCursor::Move(const KeyPress& key, Console& console, const FieldTyping& typing) {
  if (!key.IsExtended()) return CursorMove::kNone;
  switch (key.Code()) {
    case scan::kUp:
      number_ = number_ == 1 ? fieldCount_ : number_ - 1;
      return CursorMove::kToOtherField;
    case scan::kDown:
      number_ = number_ == fieldCount_ ? 1 : number_ + 1;
      return CursorMove::kToOtherField;
    case scan::kRight:
      if (console.WhereX() < typing.width) console.GoTo(console.WhereX() + 1, 1);
      SkipSeparator(console, typing, +1);
      return CursorMove::kInsideField;
    case scan::kLeft:
      console.GoTo(console.WhereX() - 1, 1);  // ignored in the first cell
      SkipSeparator(console, typing, -1);
      return CursorMove::kInsideField;
    default:
      return CursorMove::kNone;
  }
}

}  // namespace horalis
