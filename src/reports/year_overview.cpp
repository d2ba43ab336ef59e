#include "reports/reports.h"

namespace horalis {

void YearOverview(RecordsState&, ReportContext&) {}

}  // namespace horalis
