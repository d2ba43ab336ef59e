// The reports of the output menu, each run with the ReportContext of the period that the
// menu's prompt returned; each returns when the user has seen it. A printout returns the
// last key its printer dialog read, if it read one: the main mask acts on that key.
#pragma once

#include <optional>

#include "common/keys.h"
#include "program/program.h"
#include "reports/report_context.h"

namespace horalis {

void MonthOverview(Program& program, ReportContext& context);                     // item 1
void YearOverview(Program& program, ReportContext& context);                      // item 2
void SalaryOverview(Program& program, ReportContext& context);                    // item 3
void VacationOverview(Program& program, ReportContext& context);                  // item 4
void SickDayOverview(Program& program, ReportContext& context);                   // item 5
std::optional<KeyPress> MonthPrintout(Program& program, ReportContext& context);  // item 6
std::optional<KeyPress> YearPrintout(Program& program, ReportContext& context);   // item 7

}  // namespace horalis
