// The day as the main mask holds it before F2, for a day stamped with kommt and geht: the
// date's fields as the mask writes them, the two times, the status, no overtime and the
// remark lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/calendar_date.h"
#include "core/mask_entry.h"

namespace horalis {

// The status a stamped day gets without --status: 0 Monday to Friday, 7 on Saturday, 9 on
// Sunday.
std::string DefaultStatus(const CalendarDate& day);

// Whether `status` is one code of the status table.
bool IsStatusCode(std::string_view status);

// A remark line of the mask: `utf8` in code page 437 and in capitals, as the mask takes the
// keys, cut or filled with blanks to the
// line's 52 cells.
std::string RemarkLineOf(std::string_view utf8);

// The entry F2 saves for the day: day "05", month "03 " (the month field and the blank
// cell behind it), year "1995", the times "HH:MM", the status, blank overtime, the first
// remark line and four blank ones.
MaskEntry StampEntry(const CalendarDate& day, int arrival, int leave, std::string_view status,
                     std::string_view remark);

// The entry with only the date's fields, for looking the day up.
MaskEntry DateEntry(const CalendarDate& day);

}  // namespace horalis
