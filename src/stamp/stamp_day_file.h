// The day in its month file as kommt and geht see it, and its save as F2 makes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/calendar_date.h"
#include "core/day_record.h"
#include "core/mask_entry.h"

namespace horalis {

struct DayOnFile {
  // The look-up's message (UTF-8) when the day cannot be read: nothing may be written then.
  std::optional<std::string> unreadable;
  std::optional<DayRecord> day;   // a saved day
  std::optional<DayRecord> note;  // a note (F4), whose remark lines a save keeps
};

DayOnFile ReadDayOnFile(const CalendarDate& day);

// The stored times of a saved day, "08:00 bis 16:30".
std::string StoredTimes(const DayRecord& record);

// The entry as the mask holds it after looking up `record`, with the date's fields of `day`.
MaskEntry EntryOfRecord(const CalendarDate& day, const DayRecord& record);

// Saves the entry as F2 does; the save's rejection message (UTF-8), or the mask's message
// for a month file in a directory locked by a running HORALIS; nothing when the day is saved.
std::optional<std::string> SaveAsF2(const MaskEntry& entry, std::string_view password);

}  // namespace horalis
