// What one F5 call carries from the output menu through its report: the period asked
// for, whether the user cancelled, and the totals the day evaluation adds into.
#pragma once

#include <string>

#include "core/totals.h"

namespace horalis {

struct ReportContext {
  std::string periodName;   // the month file of the chosen month, e.g. 1995.03
  std::string periodMonth;  // the two characters of the month prompt's month
  std::string periodYear;   // the four characters of the prompt's year
  bool cancelled = false;   // the user left a prompt with Esc
  Totals totals;
};

}  // namespace horalis
