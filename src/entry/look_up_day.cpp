#include "core/stored_day.h"
#include "entry/day_operations.h"
#include "entry/mask_layout.h"
#include "entry/read_mask_entry.h"
#include "screen/screen_text.h"

namespace horalis {
namespace {

// Writes a text into field `number`, from its first cell.
void WriteField(Console& console, int number, std::string_view text) {
  const MainField& field = MainFieldAt(number);
  console.WriteAt(field.column, field.row, text);
}

void BlankRemarkLines(Console& console) {
  for (std::size_t line = 0; line < kRemarkLines; ++line)
    WriteField(console, kFirstRemarkField + static_cast<int>(line),
               std::string(kRemarkLength, ' '));
}

// The stored day in the mask, each text as stored, nothing cleared behind it.
void ShowStoredDay(Console& console, const MaskEntry& entry, const DayRecord& record) {
  WriteField(console, kDayField, entry.dayText);
  WriteField(console, kMonthField, record.Text(day_field::kMonthText));
  WriteField(console, kYearField, record.Text(day_field::kYearText));
  WriteField(console, kArrivalField, record.Text(day_field::kArriveTime));
  WriteField(console, kLeaveField, record.Text(day_field::kLeaveTime));
  WriteField(console, kStatusField, record.Text(day_field::kStatus));
  console.WriteAt(kOvertimeColumn, kOvertimeRow, record.Text(day_field::kOvertimeText));
  for (std::size_t line = 0; line < kRemarkLines; ++line) {
    WriteField(console, kFirstRemarkField + static_cast<int>(line), record.Remark(line));
  }
}

// Shows what the look-up found; returns its message, empty when it has none.
std::string Find(Program& program) {
  ScreenState& screen = program.screen;
  const MaskEntry entry = ReadMaskEntry(screen);
  const LookUp found = LookUpEntry(entry);
  if (found.outcome == LookUpOutcome::kRefused) return found.message;
  Console& console = screen.console;
  console.Window(1, 1, kScreenColumns, kScreenRows);
  switch (found.outcome) {
    case LookUpOutcome::kMissing:
    case LookUpOutcome::kEmptyDay:
      BlankRemarkLines(console);
      break;
    case LookUpOutcome::kStored:
      ShowStoredDay(console, entry, found.record);
      break;
    case LookUpOutcome::kRefused:
    case LookUpOutcome::kUnreadable:
      // The mask stays as it is and usable; only saving into the file would fail.
      break;
  }
  return found.message;
}

}  // namespace

std::string LookUpDay(Program& program) {
  SetCursorVisible(program.screen, false);
  std::string message = Find(program);
  SetCursorVisible(program.screen, true);
  // Without a message the line is blanked, a little wider than it is shown.
  return message.empty() ? std::string(52, ' ') : message;
}

}  // namespace horalis
