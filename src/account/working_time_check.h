// The check of the stored days against the German working-time law (Arbeitszeitgesetz):
// findings that never block anything and never change a day. It looks only at what the
// days hold: the times, the status and the breaks the evaluation deducts; breaks actually
// taken are not recorded.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/check_rule.h"
#include "account/check_settings.h"
#include "account/holidays.h"
#include "account/stored_days.h"
#include "common/calendar_date.h"

namespace horalis {

struct Finding {
  CalendarDate date;  // the day the finding is about; for a stretch of days, its first
  CheckRule rule;
  std::string text;  // UTF-8, a short German sentence with the figures
};

// Findings in the order the check lists them: by date, on one day in the order of the rules.
void SortFindings(std::vector<Finding>& findings);

// The findings whose date lies in [first, last], in date order (on one day in the order
// of the rules). `days` are all stored days: every rule is judged over all of them and only
// then are the period's findings kept (a 24-week window reaches past the last day, the rest
// after the last day into the next, a replacement day lies up to eight weeks either side).
// `holidays` are the public holidays of every year concerned, the eight weeks before and
// after the stored days included; `today` says which holidays are past, whether a year
// is over and whether the time to make up a shortened rest is.
std::vector<Finding> CheckWorkingTime(const StoredDays& days, const std::vector<Holiday>& holidays,
                                      const CheckSettings& settings, const CalendarDate& first,
                                      const CalendarDate& last, const CalendarDate& today);

}  // namespace horalis
