#include "reports/year_sums.h"

#include <string_view>

#include "common/numbers.h"
#include "core/month_file.h"
#include "core/month_reader.h"
#include "reports/report_screen.h"

namespace horalis {
namespace {

constexpr std::string_view kMonthMark = "PASSWORT !";
// A month whose file is there but cannot be read: its row shows nothing counted.
constexpr std::string_view kUnreadableMark = "UNLESBAR !";

// Days under another password are not counted, and any slot under another password flags
// the month. False when the user pressed Esc.
bool ReadMonth(Program& program, ReportContext& context, std::string& monthMark) {
  MonthReader reader(context.periodName, program.settings.parameterRecord,
                     Evaluation::kOwnPasswordOnly, program.dayBuffer);
  while (!reader.AtEnd()) {
    if (EscPressed(program.screen)) {
      reader.Close();
      return false;
    }
    if (!reader.Next(context.totals).ownPassword) monthMark = kMonthMark;
  }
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

bool EvaluateYear(Program& program, ReportContext& context, Totals& sums,
                  const std::function<void(const std::string& monthMark)>& onMonth) {
  for (int month = 1; month <= 12; ++month) {
    context.periodName = (context.periodYear + "." + TwoDigits(month)).substr(0, 20);
    // A year typed with "/" or NUL names no file of this directory: the month is missing.
    const MonthFileAccess access = ReportFileAccess(context.periodName);
    if (access == MonthFileAccess::kReadable) {
      std::string monthMark;
      if (!ReadMonth(program, context, monthMark)) return false;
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
