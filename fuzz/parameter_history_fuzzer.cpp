// Fuzz target: the parameter history horalis.hst changed as the parameter screen and the
// account's settings page change it: a record stored on a day, then the latest entry
// moved back.
//
// Input: 14 bytes of header, then the file. The store's day lies byte 1 (signed) days
// from the entry that byte 0 picks (counted round the entries; 06.03.1995 when none
// reads); its record is the one in force on that day with slot byte 2 (round 27: the
// 27th keeps the record as it is) set to the first byte 3 (round 9) of bytes 4-11. Bytes
// 12-13 (little-endian) are the days the latest entry is then moved back.
//
// The file must decode and encode back to its own bytes. The store must leave every entry
// as it was, byte for byte, but the one of that day (of the latest entry, for a day before
// it), which it adds in its place or replaces, and add nothing for the record in force
// already; the move must change the ten
// bytes of the latest entry's date and nothing else, and be refused exactly when the date
// is no later than the entry before, not earlier than the latest, or would let a damaged
// entry read. Reading what was written gives the entries of the history changed, and as
// many damaged ones as before.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "account/parameter_history.h"
#include "common/calendar_date.h"
#include "core/parameter_record.h"
#include "fuzz_support.h"

namespace horalis::fuzzing {
namespace {

constexpr std::size_t kHeaderBytes = 14;
constexpr CalendarDate kDayWithoutEntries{1995, 3, 6};

bool SameEntries(const std::vector<HistoryEntry>& a, const std::vector<HistoryEntry>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const HistoryEntry& x, const HistoryEntry& y) {
                      return x.effective == y.effective && x.record == y.record;
                    });
}

std::string EntryBytes(const CalendarDate& date, const ParameterRecord& record) {
  const ParameterRecordBytes bytes = EncodeParameterRecord(record);
  return IsoText(date) + std::string(bytes.begin(), bytes.end());
}

// The record in force on `day`, worked out from the entries: the last one effective on or
// before it, the first for a day before all; nothing without entries.
const ParameterRecord* InForce(const std::vector<HistoryEntry>& entries, const CalendarDate& day) {
  const ParameterRecord* found = entries.empty() ? nullptr : &entries.front().record;
  for (const HistoryEntry& entry : entries)
    if (entry.effective <= day) found = &entry.record;
  return found;
}

// What was written must read as `entries`, with `damaged` damaged pieces, and encode back
// to itself.
void RequireRead(const std::string& bytes, const std::vector<HistoryEntry>& entries,
                 std::size_t damaged) {
  const ParameterHistory read = ParameterHistory::Decode(bytes);
  Require(SameEntries(read.Entries(), entries), "the history written reads as other entries");
  Require(read.Damaged().size() == damaged, "the history written has another number of damaged");
  Require(read.Encode() == bytes, "the history written does not encode back to its bytes");
}

// `after` must be `before` with one whole entry, `entry`, in place of the piece at the same
// place (`inserted` false) or put in before it (true).
void RequireOneEntryChanged(const std::string& before, const std::string& after,
                            const std::string& entry, bool inserted) {
  const std::size_t common = std::min(before.size(), after.size());
  std::size_t first = 0;
  while (first < common && before[first] == after[first])
    ++first;
  const std::size_t place = first - first % kHistoryEntryBytes;
  const std::size_t rest = inserted ? place : place + kHistoryEntryBytes;
  Require(after.size() == (inserted ? before.size() + kHistoryEntryBytes : before.size()),
          "the store changed the history's length wrongly");
  Require(after.compare(place, kHistoryEntryBytes, entry) == 0,
          "the entry stored is not the day and the record");
  Require(std::string_view(after).substr(place + kHistoryEntryBytes) ==
              std::string_view(before).substr(std::min(rest, before.size())),
          "the store changed the entries behind its own");
}

std::string CheckStore(std::span<const std::uint8_t> header, const std::string& before) {
  ParameterHistory history = ParameterHistory::Decode(before);
  Require(history.Encode() == before, "the history does not encode back to its bytes");
  std::vector<HistoryEntry> entries = history.Entries();
  const std::size_t damaged = history.Damaged().size();

  const CalendarDate base =
      entries.empty() ? kDayWithoutEntries : entries[header[0] % entries.size()].effective;
  CalendarDate today = AddDays(base, static_cast<std::int8_t>(header[1]));
  if (!IsValidDate(today)) today = base;
  // A day before the latest entry's (the clock set back) stores at the latest entry's.
  const CalendarDate day = entries.empty() ? today : std::max(today, entries.back().effective);
  const ParameterRecord* inForce = InForce(entries, day);
  ParameterRecord record = inForce != nullptr ? *inForce : DefaultParameters();
  if (const std::size_t slot = header[2] % (kParameterSlots + 1); slot < kParameterSlots)
    record.slots[slot].assign(header.begin() + 4, header.begin() + 4 + header[3] % 9);

  const bool unchanged = inForce != nullptr && *inForce == record;
  const auto same = std::find_if(entries.begin(), entries.end(),
                                 [&](const HistoryEntry& entry) { return entry.effective == day; });
  Require(history.Store(today, record) == day, "the store stood at another day");
  std::string after = history.Encode();
  if (unchanged) {
    Require(after == before, "a store of the record in force changed the history");
  } else if (same != entries.end()) {
    same->record = record;
    RequireOneEntryChanged(before, after, EntryBytes(day, record), false);
  } else {
    const auto later = std::find_if(entries.begin(), entries.end(), [&](const HistoryEntry& entry) {
      return entry.effective > day;
    });
    entries.insert(later, HistoryEntry{day, record});
    RequireOneEntryChanged(before, after, EntryBytes(day, record), true);
  }
  RequireRead(after, entries, damaged);
  return after;
}

void CheckMoveBack(std::span<const std::uint8_t> header, const std::string& before) {
  ParameterHistory history = ParameterHistory::Decode(before);
  std::vector<HistoryEntry> entries = history.Entries();
  const std::size_t damaged = history.Damaged().size();
  const long back = header[12] | (header[13] << 8);
  if (entries.empty()) {
    Require(!history.MoveLatestBack(kDayWithoutEntries), "a history without entries moved");
    Require(history.Encode() == before, "a refused move changed the history");
    return;
  }
  const CalendarDate latest = entries.back().effective;
  const CalendarDate date = AddDays(latest, -back);

  // The latest entry is the first whole piece with its date: a piece of that date before
  // it would have been read, one behind it is damaged.
  std::size_t place = 0;
  while (before.compare(place, kHistoryDateBytes, IsoText(latest)) != 0)
    place += kHistoryEntryBytes;
  std::string moved = before;
  moved.replace(place, kHistoryDateBytes, IsoText(date));
  entries.back().effective = date;
  const bool possible = entries.size() >= 2 && IsValidDate(date) && date < latest &&
                        date > entries[entries.size() - 2].effective &&
                        SameEntries(ParameterHistory::Decode(moved).Entries(), entries);

  const bool done = history.MoveLatestBack(date);
  Require(done == possible,
          "a move back was refused that keeps the history, or done that breaks it");
  const std::string after = history.Encode();
  if (!done) {
    Require(after == before, "a refused move changed the history");
    return;
  }
  Require(after == moved, "the move changed more than the latest entry's date");
  RequireRead(after, entries, damaged);
}

void Run(std::span<const std::uint8_t> input) {
  if (input.size() < kHeaderBytes) return;
  const std::span<const std::uint8_t> header = input.first(kHeaderBytes);
  const std::string file(reinterpret_cast<const char*>(input.data()) + kHeaderBytes,
                         input.size() - kHeaderBytes);
  CheckMoveBack(header, CheckStore(header, file));
}

}  // namespace
}  // namespace horalis::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  horalis::fuzzing::Run({data, size});
  return 0;
}
