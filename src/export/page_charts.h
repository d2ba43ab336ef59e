// The pictures of the HTML page, each an inline SVG: the calendar of the days, the
// overtime balance over the year, the working-time account's balance at each month's end,
// the hours of each month against its target, and the small bar of one day against the
// daily target. Their CSS classes are styled by the page.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "account/account.h"
#include "export/page_data.h"

namespace horalis {

// How a kind of day looks on the page: its CSS class, the text mark of a kind that is no
// status (a day of a status is marked with its code), the name the legend gives it and its
// colour.
struct KindLook {
  std::string_view cssClass;
  std::string_view mark;
  std::string_view name;
  std::string_view colour;
};
const KindLook& LookOf(CalendarKind kind);
// The look of a public holiday, over the look of the day's kind.
const KindLook& PublicHolidayLook();

// Whether the days of a kind have a status code of their own (not a note, an unknown
// status, nothing saved or another password).
bool IsStatusKind(CalendarKind kind);

// The mark of a calendar cell, so that a print without colour tells the days apart: the
// stored status code of a saved day (the code the user knows from the mask), the kind's
// mark otherwise.
std::string CellMark(const CalendarCell& cell);

// Hours and overtime as the page shows them: three places behind a decimal comma, "7,250".
std::string HoursText(double value);

// The same as hours and minutes, rounded to the minute: "7:15", "-0:12", "53:51".
std::string ClockHoursText(double value);

// The step between the ticks of an axis over `span` hours: the smallest of 0.1, 0.2, 0.5,
// 1, 2, 5, 10, ... of which at most six cover the span. A span that no step covers
// (infinity, NaN) gets the step 1.
double TickStep(double span);

// "Januar" ... "Dezember".
std::string_view MonthName(int month);

// The hover text of a calendar cell: the date, the public holiday's name and, as far as
// they are shown, the times, the status and its text, the hours, the overtime, the note
// and the remarks, one a line.
std::string CellTitle(const CalendarCell& cell);

// A row per month (12 for a year, one for a month), 31 columns of days; weekends with
// nothing saved and public holidays stand out.
std::string CalendarPicture(const PageData& page);

// The cumulative overtime over the year, with the zero line and both axes labelled.
std::string BalancePicture(const PageData& page);

// The balance of the working-time account over the year: from the balance before
// 1 January to the one at the end of each month, each point with its figures on hover.
std::string AccountPicture(int year, const AccountPeriod& account);

// The hours of each month as a bar beside its target.
std::string MonthBarsPicture(const PageData& page);

// A day's hours as a bar, with the daily target as a mark; `scale` is the hours the full
// width stands for.
std::string DayBar(double hours, double target, double scale);

}  // namespace horalis
