#include "entry/read_mask_entry.h"

#include "entry/mask_layout.h"
#include "screen/screen_text.h"

namespace horalis {
namespace {

// The cells of field `number`, and `extra` more behind it.
std::string FieldText(const ScreenState& state, int number, int extra = 0) {
  const MainField& field = MainFieldAt(number);
  return ReadScreenText(state, field.row, field.column, field.column + field.width - 1 + extra);
}

}  // namespace

MaskEntry ReadMaskEntry(const ScreenState& state) {
  MaskEntry entry;
  entry.dayText = FieldText(state, kDayField);
  // The month's two cells and the one behind them, which the stored day keeps too.
  entry.monthText = FieldText(state, kMonthField, 1);
  entry.yearText = FieldText(state, kYearField);
  entry.arrival = FieldText(state, kArrivalField);
  entry.leave = FieldText(state, kLeaveField);
  entry.status = FieldText(state, kStatusField);
  entry.overtime =
      ReadScreenText(state, kOvertimeRow, kOvertimeColumn, kOvertimeColumn + kOvertimeCells - 1);
  for (std::size_t line = 0; line < kRemarkLines; ++line)
    entry.remarks[line] = FieldText(state, kFirstRemarkField + static_cast<int>(line));
  return entry;
}

}  // namespace horalis
