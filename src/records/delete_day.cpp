/*
 * Asks for confirmation and, on J, overwrites the stored slot of the mask's date with an empty
 * day. The date is read back from the screen only after the answer, and the new record is built in
 * the shared day buffer, so a day looked up earlier is gone from there afterwards.
 */
#include "common/cp437.h"
#include "records/day_operations.h"
#include "records/mask_entry.h"
#include "records/month_file.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "widgets/yes_no_question.h"

namespace horalis {
namespace {

bool AskToDelete(RecordsState& state) {
  AskYesNo(state, 55, 14, "Löschen ?  J/N   "_cp);
  Console& console = state.console;
  // Blanks columns 55 to 78: the 17 cells of the question and 7 more.
  console.GoTo(55, 14);
  console.Write(std::string(24, ' '));
  return state.answerKey == 'J';
}

void EmptyTheDay(RecordsState& state) {
  const MaskEntry entry = ReadMaskEntry(state);
  const long day = entry.Day();
  const std::string name = entry.FileName();
  // A day outside the file's slots, or a name reaching outside the directory, is refused
  // without a word.
  if (day < 0 || day >= kMonthFileSlots || !IsSafeFileName(name)) return;

  DayRecord& buffer = state.dayBuffer;
  // A fresh record first, so that no time or status of the previous day survives in fields not set
  // below.
  buffer = DayRecord{};
  buffer.SetText(day_field::kMonthText, entry.monthText);
  buffer.SetText(day_field::kYearText, entry.yearText);
  buffer.SetText(day_field::kOvertimeText, "000:0");
  for (const DayField& remark : day_field::kRemark)
    buffer.SetText(remark, std::string(52, ' '));
  buffer.SetText(day_field::kPassword, state.parameterRecord[ParameterSlot::currentPassword]);
  // Deleting never creates a month file; the buffer has been emptied by then all the same.
  if (!MonthFileExists(name)) return;
  buffer = FillerRecord(buffer);
  WriteDaySlots(name, buffer, {static_cast<int>(day)});
}

}  // namespace

void DeleteDay(RecordsState& state) {
  if (!AskToDelete(state)) return;
  // Reached only after J; any other answer leaves the message as it was.
  state.messageLine.clear();
  state.console.GoTo(6, 21);
  state.console.Write(std::string(51, ' '));
  SetCursorVisible(state, false);
  EmptyTheDay(state);
  SetCursorVisible(state, true);
}

}  // namespace horalis
