// What the main mask's day operations do to the month files, on a day as typed: saving a
// day or a note, looking up the stored day, emptying a day. Each takes the entry and gives
// back the record it read or wrote; nothing is kept between two operations.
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

struct SaveResult {
  // The message that rejects the entry; nothing was stored then.
  std::optional<std::string> rejection;
  // Without a rejection: the record now in the day's slot and in the copy slot. It is made
  // from the entry alone, so that its unused and reserved bytes are zero.
  DayRecord record;
};

// The save's checks and the record it would store, without writing anything: the
// rejection, or the record that SaveEntry would put into the day's slot and the copy slot.
SaveResult DayToSave(const MaskEntry& entry, std::string_view password, DayKind kind);

// Checks the entry and stores it in its month file (creating the file if needed), under
// `password`; a day's times also go into the last-times file.
SaveResult SaveEntry(const MaskEntry& entry, std::string_view password, DayKind kind);

enum class LookUpOutcome {
  kRefused,     // the date or the name was wrong: nothing read, nothing to change
  kMissing,     // no month file
  kUnreadable,  // the file is there but cannot be read, or is too short for the day; the
                // mask stays usable
  kEmptyDay,    // nothing saved on that day
  kStored,      // a day or a note, to be shown
};

struct LookUp {
  LookUpOutcome outcome = LookUpOutcome::kRefused;
  std::string message;  // empty when there is nothing to say
  DayRecord record;     // kStored and kEmptyDay: the day's slot as read; zero otherwise
};

// Reads the stored day of the typed date.
LookUp LookUpEntry(const MaskEntry& entry);

// The day's slot becomes an empty day again: the filler under `password` that is written,
// or nothing when the day lies outside the file's slots, the name reaches outside the
// directory or the file is missing; such a day is left alone without a word.
std::optional<DayRecord> EmptyEntry(const MaskEntry& entry, std::string_view password);

}  // namespace horalis
