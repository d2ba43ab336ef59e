#include "core/month_reader.h"

#include <string>

#include "core/evaluate_day.h"

namespace horalis {

SlotContent ContentOf(const DayRecord& record) {
  const std::string mark = record.Text(day_field::kDayMark);
  if (mark == kEmptyDayMarker) return SlotContent::kEmptyDay;
  if (mark == kNoteMarker) return SlotContent::kNote;
  return SlotContent::kDay;
}

MonthReader::MonthReader(std::string_view name, const ParameterRecord& parameters,
                         Evaluation evaluation)
    : file_(name), parameters_(parameters), evaluation_(evaluation) {}

MonthSlot MonthReader::Next(Totals& totals) {
  MonthSlot slot;
  slot.day = ++day_;
  file_.ReadDaySlot(slot.day, slot.record);
  slot.content = ContentOf(slot.record);
  slot.ownPassword = SavedUnderPassword(slot.record, parameters_);
  slot.evaluated = slot.content == SlotContent::kDay &&
                   (evaluation_ == Evaluation::kEveryDay ||
                    (evaluation_ == Evaluation::kOwnPasswordOnly && slot.ownPassword));
  if (slot.evaluated) EvaluateDay(slot.record, parameters_, totals);
  if (slot.evaluated && !slot.ownPassword) {
    // Nothing of a day under another password is shown: its remark lines go blank too.
    for (const DayField& remark : day_field::kRemark)
      slot.record.SetText(remark, std::string(kRemarkLength, ' '));
  }
  if (AtEnd()) file_.Close();
  return slot;
}

}  // namespace horalis
