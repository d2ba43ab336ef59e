// What the main mask's day operations do to the month files, on a day as typed: saving a
// day or a note, looking up the stored day, emptying a day. Every read and write goes
// through `buffer`, the one day buffer of the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/day_record.h"
#include "core/mask_entry.h"

namespace horalis {

enum class DayKind {
  kDay,   // F2: the day, its times into the last-times file
  kNote,  // F4: marked "N#" ("##" when every remark line is blank), fewer statuses
};

// Checks the entry and stores it in its month file (creating the file if needed), under
// `password`; a day's times also go into the last-times file. A rejection stores nothing
// and is its message; nothing means the record now in `buffer` was stored.
std::optional<std::string> SaveEntry(const MaskEntry& entry, std::string_view password,
                                     DayKind kind, DayRecord& buffer);

enum class LookUpOutcome {
  kRefused,     // the date or the name was wrong: nothing read, nothing to change
  kMissing,     // no month file
  kUnreadable,  // the file is there but cannot be read, or is too short for the day; the
                // mask stays usable
  kEmptyDay,    // nothing saved on that day
  kStored,      // a day or a note stands in `buffer`, to be shown
};

struct LookUp {
  LookUpOutcome outcome = LookUpOutcome::kRefused;
  std::string message;  // empty when there is nothing to say
};

// Reads the stored day of the typed date into `buffer`.
LookUp LookUpEntry(const MaskEntry& entry, DayRecord& buffer);

// The day's slot becomes an empty day again (a filler under `password`); a day outside the
// file's slots, a name reaching outside the directory or a missing file is left alone
// without a word.
void EmptyEntry(const MaskEntry& entry, std::string_view password, DayRecord& buffer);

}  // namespace horalis
