// The HTML page of a period: one self-contained UTF-8 document with inline CSS and inline
// SVG, no script and nothing fetched from anywhere, so that it opens offline and can be
// mailed as one file.
//
// A year: the calendar of its days coloured and marked by kind, the overtime balance over
// the year, the working-time account's balance at each month's end and the findings of the
// working-time check (when the data holds an account), the hours of each month against
// its target, the vacation and the totals. A month: its calendar when there are public
// holidays to show, its saved days as the month list has them, each with a small bar
// against the daily target, the findings, and the month's totals. The calendar shades
// the weekend and frames the public holidays, their names in the hover text. Printed on
// A4 each part starts a page, and every kind of day carries a text mark besides its
// colour.
#pragma once

#include <string>

#include "export/page_data.h"

namespace horalis {

std::string FormatHtml(const PageData& page);

}  // namespace horalis
