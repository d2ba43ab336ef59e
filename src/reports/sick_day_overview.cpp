#include "reports/reports.h"

namespace horalis {

void SickDayOverview(RecordsState&, ReportContext&) {}

}  // namespace horalis
