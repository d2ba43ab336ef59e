#include "core/year_reading.h"

#include "core/month_file.h"

namespace horalis {

YearScan ScanYear(std::string_view yearText, const ParameterRecord& parameters,
                  const YearWatch<YearSlot>& watch) {
  YearScan scan;
  for (int month = 1; month <= 12; ++month) {
    const std::string name = YearMonthFileName(yearText, month);
    const MonthFileAccess access = ReportFileAccess(name);
    if (access == MonthFileAccess::kUnreadable) scan.unreadableMonths.push_back(month);
    if (access != MonthFileAccess::kReadable) continue;
    MonthReader reader(name, parameters, Evaluation::kNone);
    Totals unused;  // nothing is evaluated
    while (!reader.AtEnd()) {
      if (!watch.GoOn()) {
        reader.Close();
        scan.complete = false;
        return scan;
      }
      watch.Tell({month, reader.Next(unused)});
    }
  }
  return scan;
}

}  // namespace horalis
