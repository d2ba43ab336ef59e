// Reading a whole year slot by slot, and the list of dates that the vacation and sick-day
// overviews fill: 15 entries a column, five columns.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "common/numbers.h"
#include "core/month_file.h"
#include "core/month_reader.h"
#include "program/program.h"
#include "reports/report_context.h"
#include "reports/report_screen.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"

namespace horalis {

// Reads slots 1 to 31 of every month file of the year into the day buffer, months without
// a file left out, and hands each slot to `onSlot` with what it held and its month. The months
// whose file is there but cannot be read are left out too and added to `unreadable` ("03 07").
// The context's period stays as it is; the slots are evaluated into its totals. False when
// the user ended the reading with Esc.
template <typename OnSlot>
bool ReadYear(Program& program, ReportContext& context, std::string& unreadable, OnSlot onSlot) {
  for (int month = 1; month <= 12; ++month) {
    const std::string monthName = context.periodYear + "." + TwoDigits(month);
    const MonthFileAccess access = ReportFileAccess(monthName);
    if (access == MonthFileAccess::kUnreadable) {
      if (!unreadable.empty()) unreadable += ' ';
      unreadable += TwoDigits(month);
    }
    if (access != MonthFileAccess::kReadable) continue;
    MonthReader reader(monthName, program.settings.parameterRecord, Evaluation::kNone,
                       program.dayBuffer);
    while (!reader.AtEnd()) {
      if (EscPressed(program.screen)) {
        reader.Close();
        return false;
      }
      const MonthSlot slot = reader.Next(context.totals);
      onSlot(std::as_const(program.dayBuffer), slot, month);
    }
  }
  return true;
}

// The line of the summary page that names the months that could not be read.
inline void ShowUnreadableMonths(ScreenState& state, int row, const std::string& unreadable) {
  if (unreadable.empty()) return;
  WriteAt(state, 2, row, "        Nicht lesbare Monate : " + unreadable);
  SetAttributeRun(state, 10, row, 60, kAttrAlert);
}

struct ListPosition {
  int column;
  int row;
};

// Where list entry 1, 2, ... stands; entries after the 75th are counted but not shown.
inline std::optional<ListPosition> PositionOf(int entry) {
  constexpr int kEntriesPerColumn = 15;
  constexpr int kColumns[] = {4, 19, 34, 49, 64};
  if (entry < 1 || entry > kEntriesPerColumn * 5) return std::nullopt;
  return ListPosition{kColumns[(entry - 1) / kEntriesPerColumn],
                      7 + (entry - 1) % kEntriesPerColumn};
}

}  // namespace horalis
