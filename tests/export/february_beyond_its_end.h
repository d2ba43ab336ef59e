// A month file written before the save refused days beyond a month's end, for the tests
// that the export never writes such a day with a date.
#pragma once

#include <string>
#include <vector>

#include "support/month_file_fixture.h"

namespace horalis::testing {

inline constexpr char kFebruary1995[] = "1995.02";

// February 1995 (the 1st a Wednesday) under the default parameters: a day worked on the
// 1st, and in the slots 29 to 31, which February 1995 has not, a day worked (07:00-16:00,
// 8 hours, 0.8 overtime), a vacation day (7.2 hours) and a day worked with the remark
// "NACH DEM MONAT".
std::vector<StoredDay> FebruaryBeyondItsEnd();

// Every way an output could write one of the three days as a date: "29.02.1995",
// "1995-02-29", "19950229", and so on for the 30th and the 31st.
std::vector<std::string> DatesOfTheDaysBeyond();

}  // namespace horalis::testing
