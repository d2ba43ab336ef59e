// The twelve months of a year evaluated one after the other, as the year overview and
// the year printout show them: a row per month that has a file, and the sums of the year.
#pragma once

#include <functional>
#include <string>

#include "core/totals.h"
#include "program/program.h"
#include "reports/report_context.h"

namespace horalis {

// For each month with a file (periodName set to it): evaluates slots 1-31 into the
// context's totals, adds them to `sums` and calls `onMonth` with the month's mark
// ("PASSWORT !" when any slot, an empty one too, was saved under another password). The
// month totals are cleared after every month. False when the user pressed Esc while a
// month was read.
bool EvaluateYear(Program& program, ReportContext& context, Totals& sums,
                  const std::function<void(const std::string& monthMark)>& onMonth);

}  // namespace horalis
