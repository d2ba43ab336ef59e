#include "reports/reports.h"

namespace horalis {

void VacationOverview(RecordsState&, ReportContext&) {}

}  // namespace horalis
