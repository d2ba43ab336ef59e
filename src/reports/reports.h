// The reports of the output menu, each run with the menu's ReportContext: it starts with
// its period prompt and returns when the user has seen it (or cancelled the prompt).
#pragma once

#include "program/program.h"
#include "reports/report_context.h"

namespace horalis {

void MonthOverview(Program& program, ReportContext& context);     // item 1
void YearOverview(Program& program, ReportContext& context);      // item 2
void SalaryOverview(Program& program, ReportContext& context);    // item 3
void VacationOverview(Program& program, ReportContext& context);  // item 4
void SickDayOverview(Program& program, ReportContext& context);   // item 5
void MonthPrintout(Program& program, ReportContext& context);     // item 6
void YearPrintout(Program& program, ReportContext& context);      // item 7

}  // namespace horalis
