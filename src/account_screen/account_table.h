// The account's year as a table, the same lines on the screen and on the printer: a
// heading, a row per month with Soll, Ist, Überstunden, Buchungen, Verfallen and the
// balance at its end, and the year's row.
#pragma once

#include <string>

#include "account/account.h"

namespace horalis {

// 70 characters each.
std::string AccountTableHeading();
std::string AccountMonthRow(const AccountMonth& month);
std::string AccountYearRow(const AccountPeriod& year);
// "Übertrag aus 1994 :      12.500"
std::string AccountOpeningLine(const AccountPeriod& year);

// The month's row; a month after today's shows only its name.
std::string AccountMonthLine(const AccountMonth& month, const CalendarDate& today);

// '>' when the month's end balance lies above gleitzeit_plus, '<' below gleitzeit_minus,
// ' ' within them, without limits, or for a month after today's.
char LimitMark(const AccountMonth& month, const AccountCalendar& calendar,
               const CalendarDate& today);

// The totals of the months of a period.
AccountMonth PeriodSums(const AccountPeriod& period);

}  // namespace horalis
