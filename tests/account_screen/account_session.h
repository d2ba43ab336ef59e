// What the tests of the account screen share: the day they run on, the way from the main
// mask into the account, the files of the account written and read byte by byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/parameter_record.h"
#include "day_operations/day_script.h"
#include "support/scenario.h"

namespace horalis::testing {

// Every session runs on kToday of the day operations' tests, Sunday 5 March 1995: the mask
// shows that day.

// The start into the mask (default parameters, last times 07:00 and 15:12), then F8.
Scenario& OpenAccount(Scenario& s);

// A small account: December 1994, one day of 07:00-17:00 (9.0 hours, 1.8 over the 7.2 of
// the default parameters) and 10 hours carried in from elsewhere: 11.8 at the end of 1994.
// January 1995: 8.0 and 9.0 hours (0.8 and 1.8 over), 5 hours paid out: 9.4. February:
// 07:00-12:00, 4.0 hours (3.2 short): 6.2, capped at 3 on the 28th: 3.2 lapse. Its
// horalis.cfg says fehltage=ignorieren: the weekdays without a day owe nothing.
void WriteSmallAccount(const Scenario& s);

// A month of days with gaps, in Bavaria (horalis.cfg: bundesland=BY), the working days
// without a day owed: 10 hours carried in on Saturday 31 December 1994; January 1995 with
// Monday the 2nd worked 07:00-16:00 and capped at 5 hours, Tuesday the 3rd missing, a
// vacation day on the 4th, the 5th under another password, Heilige Drei Könige on Friday
// the 6th, Saturday the 7th worked 08:00-12:00, Monday the 9th 07:00-17:00 with a
// correction of 1.5 hours, every later working day missing; and vacation planned for
// Monday 6 March, after today.
void WriteMonthWithGaps(const Scenario& s);

// The 2106 bytes of a parameter record as horalis.par and horalis.hst hold it.
std::string RecordBytes(const ParameterRecord& record);
// horalis.par of that record: three copies.
std::string ParameterFileBytesOf(const ParameterRecord& record);
// An entry of horalis.hst: the ten bytes of the date, then the record.
std::string HistoryEntry(std::string_view isoDate, const ParameterRecord& record);
// The default parameters with "Stunden pro Tag" changed.
ParameterRecord WithHoursPerDay(std::string_view hours);

// Columns 6-75 of rows `first` to `last`: the account's table as the screen shows it.
std::vector<std::string> TableRows(const Scenario& s, int first, int last);
// The text padded with blanks to that many cells of the screen.
std::string Padded(std::string_view utf8, std::size_t cells);
// Row 21 of a page from column 6 on, blanks at the end taken off.
std::string PageMessage(const Scenario& s);

}  // namespace horalis::testing
