// The field cursor of a mask whose fields are visited in a cycle, as the main mask and the
// parameter screen have it: which field is active, where that field was placed, and the
// four cursor keys. Up and Down go to the previous and the next field, from the first to
// the last and back round; Right and Left move inside the active field (the console's
// window), never past its ends and never onto its separator.
#pragma once

#include "common/keys.h"
#include "screen/console.h"
#include "widgets/field_typing.h"

namespace horalis {

// What the editor does with the active field on its next pass.
enum class EditState {
  kNormal,       // the field is highlighted again and its window reopened
  kCursorMoved,  // the last key only moved the cursor inside the field: all stays as it is
};

// What a key did to the cursor.
enum class CursorMove {
  kNone,          // it is no cursor key
  kToOtherField,  // Up or Down: another field is active
  kInsideField,   // Right or Left: the cursor moved inside the field (EditState::kCursorMoved)
};

class FieldCursor {
 public:
  explicit FieldCursor(int fieldCount) : fieldCount_(fieldCount) {}

  int Number() const { return number_; }
  void Select(int number) { number_ = number; }

  // The first cell of the field as the editor last placed it: where the field is painted.
  int Column() const { return column_; }
  int Row() const { return row_; }
  void Place(int column, int row) {
    column_ = column;
    row_ = row;
  }

  // Acts on Up, Down, Right and Left. Right and Left move the console's cursor inside the
  // active field, which is typed as `typing` says.
  CursorMove Move(const KeyPress& key, Console& console, const FieldTyping& typing);

 private:
  int fieldCount_;
  int number_ = 1;
  int column_ = 0;
  int row_ = 0;
};

}  // namespace horalis
