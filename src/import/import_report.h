// What horalis-import prints: the table of the plan (per day its date, outcome, place and
// message, the format's notes below it), the counts, the lines not read, and after --apply
// the files written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "import/import_plan.h"

namespace horalis {

// "neu", "gleich", "anders", "fehler".
std::string_view OutcomeWord(ImportOutcome outcome);

// The table and the counts of `plan`, then `notRead`, one line each.
std::string FormatImportPlan(const ImportPlan& plan, const std::vector<std::string>& notRead);

// What --apply did: the days written and left alone, and the files.
std::string FormatImportApplied(const ImportApplied& applied);

}  // namespace horalis
