#include "entry/look_up_guard.h"

#include <string>

#include "entry/mask_layout.h"
#include "screen/screen_text.h"

namespace horalis {

namespace {

std::string FieldText(const ScreenState& state, int number) {
  const MainField& field = MainFieldAt(number);
  return ReadScreenText(state, field.row, field.column, field.column + field.width - 1);
}

}  // namespace

MaskSnapshot TakeSnapshot(const ScreenState& state) {
  MaskSnapshot snapshot;
  for (int number = kDayField; number <= kYearField; ++number)
    snapshot.date += FieldText(state, number);
  for (int number = kArrivalField; number <= kMainFieldCount; ++number)
    snapshot.dayFields += FieldText(state, number);
  // The direct overtime is typed too, into cells that are no field of their own.
  snapshot.dayFields +=
      ReadScreenText(state, kOvertimeRow, kOvertimeColumn, kOvertimeColumn + kOvertimeCells - 1);
  return snapshot;
}

bool LookUpWouldDiscardTyping(const ScreenState& state,
                              const std::optional<MaskSnapshot>& lookedUp) {
  if (!lookedUp) return false;
  const MaskSnapshot now = TakeSnapshot(state);
  return now.date == lookedUp->date && now.dayFields != lookedUp->dayFields;
}

}  // namespace horalis
