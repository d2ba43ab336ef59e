// The days away from work of a period as an iCalendar file (RFC 5545), for importing into
// a calendar: each vacation day, half day of vacation, sick day and holiday saved as an
// all-day event, in UTF-8 with CR LF line ends.
//
// An event's UID is made of its date alone, so that a calendar importing the file again
// (after a day was changed) updates the day's event instead of adding a second one. Days
// under another password show no status and give no event; so do all other statuses. A day
// away in a slot beyond its month's end (31 February) has no date for an event: the file
// names it in a property X-HORALIS-DAY-WITHOUT-DATE of the calendar instead.
#pragma once

#include <optional>
#include <string>

#include "export/export_data.h"
#include "export/ics_writer.h"

namespace horalis {

// What kind of absence a day's status (as ExportDay holds it) is, if any.
enum class Absence { kVacation, kHalfVacation, kSick, kHoliday };
std::optional<Absence> AbsenceOfStatus(std::string_view status);

// The event's title: "Urlaub", "Urlaub (halber Tag)", "Krank", "Feiertag" (UTF-8).
std::string AbsenceSummary(Absence absence);

// The calendar of the period; `stamp` is the moment of the export, each event's DTSTAMP.
std::string FormatIcs(const ExportData& data, const UtcTime& stamp);

}  // namespace horalis
