#include "entry/look_up_guard.h"

#include <string>

#include "records/mask_layout.h"
#include "screen/screen_text.h"

namespace horalis {

namespace {

std::string FieldText(const RecordsState& state, int number) {
  const MainField& field = MainFieldAt(number);
  return ReadScreenText(state, field.row, field.column, field.column + field.width - 1);
}

MaskSnapshot TakeSnapshot(const RecordsState& state) {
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

}  // namespace

void RememberMask(RecordsState& state) {
  state.lookedUpMask = TakeSnapshot(state);
}

bool LookUpWouldDiscardTyping(const RecordsState& state) {
  if (!state.lookedUpMask) return false;
  const MaskSnapshot now = TakeSnapshot(state);
  return now.date == state.lookedUpMask->date && now.dayFields != state.lookedUpMask->dayFields;
}

}  // namespace horalis
