// Account calendars the tests hand to an Account directly.
#pragma once

#include "account/account_calendar.h"

namespace horalis::testing {

// The sums of the stored days alone (fehltage=ignorieren): the weekdays without a day owe
// nothing, for the tests of the stored days' own arithmetic.
inline AccountCalendar StoredDaysOnly() {
  AccountCalendar calendar;
  calendar.missingDaysOwed = false;
  return calendar;
}

}  // namespace horalis::testing
