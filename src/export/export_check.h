// The public holidays and the working-time law check of an exported period, with their
// settings as horalis.cfg holds them and as --state overrides the state.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/account.h"
#include "account/holidays.h"
#include "account/settings_file.h"
#include "account/stored_days.h"
#include "account/working_time_check.h"
#include "common/calendar_date.h"

namespace horalis {

struct CheckChoice {
  std::optional<HolidayRegion> region;  // nothing: no holidays
  CheckSettings check;
  std::vector<KeyedProblem> problems;  // in line order, their defaults used
};

// The settings of the holidays and the check in `settings`; a `state` given (a code, or ""
// for none) takes the place of the file's bundesland, its other settings hold as they are.
CheckChoice ChooseCheck(SettingsFile settings, const std::optional<std::string>& state);

// The holidays of a period in a state, for the output.
struct PeriodHolidays {
  State state = State::BY;
  std::vector<Holiday> days;  // in date order
};

// The region's holidays from `first` to `last`, both in one year.
PeriodHolidays HolidaysBetween(const HolidayRegion& region, const CalendarDate& first,
                               const CalendarDate& last);

// The findings whose date lies from `first` to `last`, both in one year. The check looks
// 24 weeks back and 8 weeks ahead, so it gets the holidays of the year before and after
// too; without a region it knows none.
std::vector<Finding> CheckPeriod(const Account& account, const CheckChoice& choice,
                                 const CalendarDate& first, const CalendarDate& last);

}  // namespace horalis
