// The parameter history horalis.hst: every parameter record that has been in force, with
// the day it took effect, so that each day of the account is evaluated under the
// parameters of its own day. The file is a row of 2116-byte entries in date order: ten
// ASCII bytes YYYY-MM-DD, then the 2106-byte record exactly as horalis.par holds it.
//
// An entry whose date does not read, or is not later than the one before it, and a short
// piece at the end are damaged: they are reported by their number, take no part in the
// account, and are written back exactly as they were whenever the program writes the file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/text_file.h"
#include "common/calendar_date.h"
#include "core/parameter_record.h"

namespace horalis {

inline constexpr std::string_view kParameterHistoryFileName = "horalis.hst";
inline constexpr std::size_t kHistoryDateBytes = 10;
inline constexpr std::size_t kHistoryEntryBytes = kHistoryDateBytes + kParameterRecordBytes;
// The date of the entry a history begins with: in force for every day before the first
// change.
inline constexpr CalendarDate kHistoryBegin{1, 1, 1};

struct HistoryEntry {
  CalendarDate effective;
  ParameterRecord record;
};

class ParameterHistory {
 public:
  // A history of the one record in force, effective from kHistoryBegin.
  static ParameterHistory Starting(const ParameterRecord& inForce);
  static ParameterHistory Decode(std::string_view bytes);
  std::string Encode() const;

  // The readable entries, in date order.
  std::vector<HistoryEntry> Entries() const;
  // The damaged entries; `text` is empty, the entry's bytes are no text.
  std::vector<DamagedLine> Damaged() const;

  // The record in force on `date`: the last entry effective on or before it, the first
  // entry for a day before all of them, nothing when no entry reads.
  const ParameterRecord* InForceOn(const CalendarDate& date) const;

  // The parameter screen stored `record` on `today`: an entry of that day is replaced,
  // otherwise one is added in its place by date; nothing when `record` is the one in force
  // on that day already. A `today` before the latest entry's date (a clock set back) stores
  // at that date instead, so that the latest entry is always the record stored last.
  // Returns the day the store stood at: `today`, or the latest entry's later date.
  CalendarDate Store(const CalendarDate& today, const ParameterRecord& record);

  // Moves the latest entry's date back to `date`, which must lie before that date and
  // after the entry before it (kHistoryBegin for a history of one entry cannot move), and
  // not before the date of a damaged entry behind it, which would then read as a later
  // entry. False, and nothing changed, otherwise.
  bool MoveLatestBack(const CalendarDate& date);
  // The earliest date the latest entry can be moved back to; nothing when it cannot move.
  std::optional<CalendarDate> EarliestMoveFor() const;

 private:
  // Each piece of the file in order: an entry or damaged bytes, with the bytes it is
  // written as. Those are the bytes as found, also for an entry (a record may hold bytes
  // behind its texts), until the program changes the entry.
  struct Piece {
    std::optional<HistoryEntry> entry;
    std::string raw;
    int number = 0;  // its place in the file, from 1
  };
  std::vector<Piece> pieces_;

  Piece* Latest();
  const Piece* Latest() const;
};

// The history in the current directory; nothing when there is none. Its failures are
// IoErrors; a file longer than any history could be is refused whole.
std::optional<ParameterHistory> ReadParameterHistory();
// The history, or the one that begins with `inForce` when there is none yet.
ParameterHistory LoadParameterHistory(const ParameterRecord& inForce);
// Writes the history crash-safely; one longer than a history may be is an IoError (EFBIG)
// and is not written, here and in StoreParameters.
void WriteParameterHistory(const ParameterHistory& history);

// The parameter screen's store: the parameter file and the history, both or neither, across
// a crash too (file_journal.h). A history not there yet begins with `before`, the record
// that was in force until now, so that the days before today keep their parameters.
// Returns the day the store stood at: `today`, or the latest entry's later date when the
// clock stands before it. A failure before anything changed is an IoError, a failure after
// the change was committed a CommittedChangeError.
CalendarDate StoreParameters(const ParameterRecord& before, const ParameterRecord& stored,
                             const CalendarDate& today);

}  // namespace horalis
