// The month of every kind of day that the export's CSV, JSON and schema tests read.
#pragma once

#include <vector>

#include "support/month_file_fixture.h"

namespace horalis::testing {

// March 1995 under the default parameters (7.20 hours a day, 0.75 lunch, 0.25 coffee
// break, minute-exact): one day of every kind, a note and an empty slot in between.
std::vector<StoredDay> EveryKindOfDay();

}  // namespace horalis::testing
