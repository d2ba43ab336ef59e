// The vacation overview's figures (F5 on the output menu) for a year the account shows, and
// the line that says why its Rest and the account's differ: the overview sets the days
// taken against today's "Urlaubstage" and "Alter Urlaub" and lets nothing lapse.
#pragma once

#include <string>

#include "account/account.h"
#include "core/parameter_record.h"
#include "core/vacation.h"

namespace horalis {

// The year's month files read as the vacation overview reads them, under `parameters`.
VacationFigures OverviewVacation(int year, const ParameterRecord& parameters);

// Why the overview's Rest differs from the account's, in code page 437, at most 73
// characters; empty when the two show alike. The lapse comes first, then the other inputs
// the overview takes otherwise, as far as they fit on the line.
std::string VacationDifference(const AccountVacation& account, const VacationFigures& overview);

}  // namespace horalis
