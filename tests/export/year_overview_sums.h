// The export's year totals against the year overview on the screen: the words of the
// overview's sums row, as read from the screen and as the totals give them.
#pragma once

#include <string>
#include <vector>

#include "core/totals.h"
#include "support/scenario.h"

namespace horalis::testing {

// From the mask: opens the year overview of the proposed year and keeps the words of its
// sums row, `row` (below the month rows and the rule), in `sums`.
void KeepYearOverviewSums(Scenario& s, int row, std::vector<std::string>& sums);

// The words the overview's sums row shows for `totals`: hours, overtime, vacation, sick
// days, Saturdays and Sundays.
std::vector<std::string> YearOverviewSums(const Totals& totals);

}  // namespace horalis::testing
