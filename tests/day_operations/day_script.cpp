#include "day_script.h"

#include "common/cp437.h"
#include "common/io_error.h"
#include "screen/attributes.h"

namespace horalis::testing {

void EnterDay(Scenario& s, const DayEntry& day) {
  // Each of day, month, year and the times fills its field, which moves on by itself.
  s.Press(Key::kF1).Type(day.day).Type("03").Type("1995").Type(day.arrival).Type(day.leave);
  s.Type(day.status);
  if (day.status == "8") {
    // The overtime entry ends on Enter in the second remark line; back to the first.
    s.Type(day.overtime).Press(Key::kEnter).Press(Key::kUp);
  }
  s.Type(Cp437ToUtf8(RemarkLine(day.remark)));
}

std::string TimeText(std::string_view digits) {
  return std::string(digits.substr(0, 2)) + ":" + std::string(digits.substr(2, 2));
}

RecordTexts SavedRecord(const DayEntry& day) {
  RecordTexts texts;
  texts.dayMark = day.day;
  const bool overtimeDay = day.status == "8";
  texts.arriveTime = overtimeDay ? "00:00" : TimeText(day.arrival);
  texts.leaveTime = overtimeDay ? "00:00" : TimeText(day.leave);
  texts.overtimeText = overtimeDay ? day.overtime : "     ";
  texts.status = day.status;
  texts.remarks[0] = RemarkLine(day.remark);
  return texts;
}

void WipeMessageRow(Scenario& s) {
  for (int column = 1; column <= 80; ++column) {
    s.Platform().Screen().Character(column, 21) = '?';
    s.Platform().Screen().Attribute(column, 21) = kAttrNormal;
  }
}

std::string MessageCells(std::string message) {
  message.resize(50, ' ');
  return message;
}

}  // namespace horalis::testing
