#include "account/parameter_history.h"

#include <algorithm>
#include <cerrno>
#include <span>

#include "common/file_journal.h"
#include "common/file_services.h"
#include "common/io_error.h"
#include "core/parameter_file.h"

namespace horalis {
namespace {

// A history longer than this many entries is no history this program wrote: one a day for
// more than eleven years.
constexpr std::size_t kHistoryEntryLimit = 4096;

constexpr std::size_t kHistoryByteLimit = kHistoryEntryLimit * kHistoryEntryBytes;

// The bytes of the history to be written; a history longer than the limit is never
// written, as it would be refused the next time it is read.
std::string WritableBytes(const ParameterHistory& history) {
  std::string bytes = history.Encode();
  if (bytes.size() > kHistoryByteLimit)
    throw IoError("Schreiben", std::string(kParameterHistoryFileName), EFBIG);
  return bytes;
}

std::string EntryBytes(const HistoryEntry& entry) {
  const ParameterRecordBytes record = EncodeParameterRecord(entry.record);
  std::string bytes = IsoText(entry.effective);
  bytes.append(record.begin(), record.end());
  return bytes;
}

}  // namespace

ParameterHistory ParameterHistory::Starting(const ParameterRecord& inForce) {
  ParameterHistory history;
  const HistoryEntry entry{kHistoryBegin, inForce};
  history.pieces_.push_back({entry, EntryBytes(entry), 1});
  return history;
}

ParameterHistory ParameterHistory::Decode(std::string_view bytes) {
  ParameterHistory history;
  std::optional<CalendarDate> previous;
  int number = 0;
  while (!bytes.empty()) {
    const std::string_view piece = bytes.substr(0, std::min(bytes.size(), kHistoryEntryBytes));
    bytes.remove_prefix(piece.size());
    ++number;
    const std::optional<CalendarDate> date = piece.size() == kHistoryEntryBytes
                                                 ? ParseIsoDate(piece.substr(0, kHistoryDateBytes))
                                                 : std::nullopt;
    if (!date || (previous && *date <= *previous)) {
      history.pieces_.push_back({std::nullopt, std::string(piece), number});
      continue;
    }
    const auto* record = reinterpret_cast<const std::uint8_t*>(piece.data() + kHistoryDateBytes);
    history.pieces_.push_back(
        {HistoryEntry{*date,
                      DecodeParameterRecord(std::span<const std::uint8_t, kParameterRecordBytes>(
                          record, kParameterRecordBytes))},
         std::string(piece), number});
    previous = date;
  }
  return history;
}

std::string ParameterHistory::Encode() const {
  std::string bytes;
  for (const Piece& piece : pieces_)
    bytes += piece.raw;
  return bytes;
}

std::vector<HistoryEntry> ParameterHistory::Entries() const {
  std::vector<HistoryEntry> entries;
  for (const Piece& piece : pieces_)
    if (piece.entry) entries.push_back(*piece.entry);
  return entries;
}

std::vector<DamagedLine> ParameterHistory::Damaged() const {
  std::vector<DamagedLine> damaged;
  for (const Piece& piece : pieces_)
    if (!piece.entry) damaged.push_back({std::string(kParameterHistoryFileName), piece.number, {}});
  return damaged;
}

const ParameterRecord* ParameterHistory::InForceOn(const CalendarDate& date) const {
  const ParameterRecord* found = nullptr;
  for (const Piece& piece : pieces_) {
    if (!piece.entry) continue;
    if (found != nullptr && piece.entry->effective > date) break;
    found = &piece.entry->record;
  }
  return found;
}

ParameterHistory::Piece* ParameterHistory::Latest() {
  const auto latest = std::find_if(pieces_.rbegin(), pieces_.rend(),
                                   [](const Piece& piece) { return piece.entry.has_value(); });
  return latest == pieces_.rend() ? nullptr : &*latest;
}

const ParameterHistory::Piece* ParameterHistory::Latest() const {
  return const_cast<ParameterHistory*>(this)->Latest();
}

CalendarDate ParameterHistory::Store(const CalendarDate& today, const ParameterRecord& record) {
  // A clock set back puts today before the latest change: the record then takes the latest
  // entry's place, so that the latest entry is always the record in force.
  const Piece* latest = Latest();
  const CalendarDate effective =
      latest != nullptr ? std::max(today, latest->entry->effective) : today;
  // A store that changes nothing adds no entry: the latest change keeps its date.
  if (const ParameterRecord* inForce = InForceOn(effective);
      inForce != nullptr && *inForce == record)
    return effective;
  // The place of the new entry: after the last readable entry before it; damaged pieces
  // keep their places around it.
  auto place = pieces_.begin();
  for (auto piece = pieces_.begin(); piece != pieces_.end(); ++piece) {
    if (!piece->entry) continue;
    if (piece->entry->effective == effective) {
      piece->entry->record = record;
      piece->raw = EntryBytes(*piece->entry);
      return effective;
    }
    if (piece->entry->effective > effective) break;
    place = piece + 1;
  }
  const HistoryEntry entry{effective, record};
  pieces_.insert(place, Piece{entry, EntryBytes(entry), 0});
  return effective;
}

std::optional<CalendarDate> ParameterHistory::EarliestMoveFor() const {
  const Piece* latest = Latest();
  if (latest == nullptr) return std::nullopt;
  const Piece* before = nullptr;
  for (const Piece& piece : pieces_) {
    if (&piece == latest) break;
    if (piece.entry) before = &piece;
  }
  if (before == nullptr) return std::nullopt;
  CalendarDate earliest = AddDays(before->entry->effective, 1);
  // A whole entry behind the latest one is damaged because its date is not later than the
  // latest's. Moved back before that date, the latest would let it read as an entry of
  // its own the next time the file is read.
  for (const Piece* piece = latest + 1; piece != pieces_.data() + pieces_.size(); ++piece) {
    if (piece->raw.size() != kHistoryEntryBytes) continue;
    if (const std::optional<CalendarDate> date =
            ParseIsoDate(std::string_view(piece->raw).substr(0, kHistoryDateBytes)))
      earliest = std::max(earliest, *date);
  }
  if (earliest >= latest->entry->effective) return std::nullopt;
  return earliest;
}

bool ParameterHistory::MoveLatestBack(const CalendarDate& date) {
  const std::optional<CalendarDate> earliest = EarliestMoveFor();
  Piece* latest = Latest();
  if (!earliest || !IsValidDate(date) || date < *earliest || date >= latest->entry->effective)
    return false;
  latest->entry->effective = date;
  latest->raw.replace(0, kHistoryDateBytes, IsoText(date));
  return true;
}

std::optional<ParameterHistory> ReadParameterHistory() {
  if (!AccountFileExists(kParameterHistoryFileName)) return std::nullopt;
  const std::string bytes = ReadFileStart(kParameterHistoryFileName, kHistoryByteLimit + 1);
  if (bytes.size() > kHistoryByteLimit)
    throw IoError("Lesen", std::string(kParameterHistoryFileName), EFBIG);
  return ParameterHistory::Decode(bytes);
}

ParameterHistory LoadParameterHistory(const ParameterRecord& inForce) {
  if (std::optional<ParameterHistory> history = ReadParameterHistory()) return std::move(*history);
  return ParameterHistory::Starting(inForce);
}

void WriteParameterHistory(const ParameterHistory& history) {
  ReplaceFile(kParameterHistoryFileName, WritableBytes(history));
}

CalendarDate StoreParameters(const ParameterRecord& before, const ParameterRecord& stored,
                             const CalendarDate& today) {
  // A change an earlier run could not complete is completed before this one reads.
  CompleteInterruptedChange();
  ParameterHistory history = LoadParameterHistory(before);
  const CalendarDate effective = history.Store(today, stored);
  const std::string parameterBytes = ParameterFileBytes(stored);
  const std::string historyBytes = WritableBytes(history);
  // The parameter file was read at the start: a save never creates it anew. Both files
  // change together or not at all: the account reads the history, the rest of the program
  // the parameter file, and the two must never tell different targets.
  ReplaceFilesTogether({{kParameterFileName, parameterBytes, Existing::kMustExist},
                        {kParameterHistoryFileName, historyBytes}});
  return effective;
}

}  // namespace horalis
