#include "reports/reports.h"

namespace horalis {

void SalaryOverview(RecordsState&, ReportContext&) {}

}  // namespace horalis
