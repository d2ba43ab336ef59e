// What one report carries from its period prompt through its evaluation: the period asked
// for and the totals the day evaluation adds into.
#pragma once

#include <string>

#include "core/totals.h"

namespace horalis {

// The period typed into a report's prompt, as it stood on the screen, unchecked.
struct ReportPeriod {
  std::string name;   // the month prompt's month file, e.g. 1995.03; empty after the year prompt
  std::string month;  // the two characters of the month prompt's month; empty after the year prompt
  std::string year;   // the four characters of the prompt's year
};

struct ReportContext {
  std::string periodName;   // the month file of the chosen month, e.g. 1995.03
  std::string periodMonth;  // the two characters of the month prompt's month
  std::string periodYear;   // the four characters of the prompt's year
  Totals totals;
};

// A report's context for the period its prompt returned, with nothing counted yet.
inline ReportContext ContextFor(const ReportPeriod& period) {
  return {.periodName = period.name,
          .periodMonth = period.month,
          .periodYear = period.year,
          .totals = Totals{}};
}

}  // namespace horalis
