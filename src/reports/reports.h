// The reports of the output menu, each run with the menu's ReportContext: it starts with
// its period prompt and returns when the user has seen it (or cancelled the prompt).
#pragma once

#include "records/records_state.h"
#include "reports/report_context.h"

namespace horalis {

void MonthOverview(RecordsState& state, ReportContext& context);     // item 1
void YearOverview(RecordsState& state, ReportContext& context);      // item 2
void SalaryOverview(RecordsState& state, ReportContext& context);    // item 3
void VacationOverview(RecordsState& state, ReportContext& context);  // item 4
void SickDayOverview(RecordsState& state, ReportContext& context);   // item 5
void MonthPrintout(RecordsState& state, ReportContext& context);     // item 6
void YearPrintout(RecordsState& state, ReportContext& context);      // item 7

}  // namespace horalis
