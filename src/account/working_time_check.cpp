#include "account/working_time_check.h"

namespace horalis {

std::vector<Finding> CheckWorkingTime(const StoredDays&, const std::vector<Holiday>&,
                                      const CheckSettings&, const CalendarDate&,
                                      const CalendarDate&, const CalendarDate&) {
  return {};
}

std::string_view RuleExplanation(std::string_view) {
  return {};
}

}  // namespace horalis
