#include "reports/reports.h"

namespace horalis {

void MonthOverview(RecordsState&, ReportContext&) {}

}  // namespace horalis
