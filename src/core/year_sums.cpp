#include "core/year_sums.h"

#include "core/month_file.h"
#include "core/month_sums.h"

namespace horalis {

YearSums EvaluateYear(std::string_view yearText, const ParameterRecord& parameters,
                      const YearWatch<YearMonthRow>& watch) {
  YearSums year;
  for (int month = 1; month <= 12; ++month) {
    YearMonthRow row;
    row.month = month;
    row.name = YearMonthFileName(yearText, month);
    const MonthFileAccess access = ReportFileAccess(row.name);
    if (access == MonthFileAccess::kMissing) continue;
    if (access == MonthFileAccess::kUnreadable) {
      row.mark = kUnreadableMark;
    } else {
      const std::optional<MonthSums> sums =
          EvaluateOwnDays(row.name, parameters, [&watch] { return watch.GoOn(); });
      if (!sums) {
        year.complete = false;
        return year;
      }
      row.totals = sums->totals;
      if (sums->foreignPassword) row.mark = kForeignPasswordMark;
      AddPeriod(year.sums, row.totals);
    }
    year.months.push_back(row);
    watch.Tell(year.months.back());
  }
  return year;
}

}  // namespace horalis
