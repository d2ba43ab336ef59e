#include "reports/year_sums.h"

#include <string_view>

#include "calc/evaluate_day.h"
#include "common/numbers.h"
#include "records/month_file.h"
#include "reports/report_screen.h"

namespace horalis {
namespace {

constexpr std::string_view kMonthMark = "PASSWORT !";
// A month whose file is there but cannot be read: its row shows nothing counted.
constexpr std::string_view kUnreadableMark = "UNLESBAR !";

// Days under another password are not counted, and any slot under another password flags
// the month. False when the user pressed Esc.
bool ReadMonth(RecordsState& state, ReportContext& context, std::string& monthMark) {
  const std::string& password = state.parameterRecord[ParameterSlot::currentPassword];
  MonthFile file(context.periodName);
  for (int slot = 1; slot <= 31; ++slot) {
    if (EscPressed(state)) {
      file.Close();
      return false;
    }
    file.ReadDaySlot(slot, state.dayBuffer);
    const std::string mark = state.dayBuffer.Text(day_field::kDayMark);
    const bool ownPassword = state.dayBuffer.Text(day_field::kPassword) == password;
    if (mark != kEmptyDayMarker && mark != kNoteMarker && ownPassword) {
      EvaluateDay(state.dayBuffer, state.parameterRecord, context.totals);
    }
    if (!ownPassword) monthMark = kMonthMark;
  }
  file.Close();
  return true;
}

// The month members start again from zero; working days and the day's overtime are not
// shown per month and are left alone.
void ClearMonth(Totals& totals) {
  totals.totalHours = 0;
  totals.totalOvertime = 0;
  totals.vacationDays = 0;
  totals.sickDays = 0;
  totals.saturdays = 0;
  totals.sundays = 0;
}

}  // namespace

bool EvaluateYear(RecordsState& state, ReportContext& context, Totals& sums,
                  const std::function<void(const std::string& monthMark)>& onMonth) {
  for (int month = 1; month <= 12; ++month) {
    context.periodName = (context.periodYear + "." + TwoDigits(month)).substr(0, 20);
    // A year typed with "/" or NUL names no file of this directory: the month is missing.
    const MonthFileAccess access = ReportFileAccess(context.periodName);
    if (access == MonthFileAccess::kReadable) {
      std::string monthMark;
      if (!ReadMonth(state, context, monthMark)) return false;
      AddPeriod(sums, context.totals);
      onMonth(monthMark);
    } else if (access == MonthFileAccess::kUnreadable) {
      onMonth(std::string(kUnreadableMark));
    }
    ClearMonth(context.totals);
  }
  return true;
}

}  // namespace horalis
