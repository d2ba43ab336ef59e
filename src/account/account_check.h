// The check of an account: the working-time law over its stored days, and the limits of
// the flextime balance over its running balance, in one list.
#pragma once

#include <vector>

#include "account/account.h"
#include "account/working_time_check.h"

namespace horalis {

// The findings in [first, last]: CheckWorkingTime's, with the account's first day for the
// holidays; each working day that owes its target without a stored day; and the first day
// of each excursion beyond the limits.
std::vector<Finding> CheckAccount(const Account& account, const std::vector<Holiday>& holidays,
                                  CheckSettings settings, const CalendarDate& first,
                                  const CalendarDate& last);

// "Saldo 43.500 Std. über der Obergrenze von 40.000 Std." (UTF-8).
std::string LimitFindingText(const LimitExcursion& excursion, const AccountCalendar& calendar);

}  // namespace horalis
