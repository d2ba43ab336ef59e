/*
 * Decides for each imported day what saving it would do, and carries that out. PlanImport refuses
 * repeated dates and passes the rest to PlanDay, which builds the mask's entry, makes the record a
 * save would write and compares it with the stored one. ApplyImport takes the lock, plans the same
 * days afresh, groups those to be written by month file, and writes these files before the
 * last-times file. Record texts are code page 437 and become UTF-8 before they enter a message.
 */
#include "import/import_plan.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "common/cp437.h"
#include "common/directory_lock.h"
#include "common/file_services.h"
#include "core/last_times_file.h"
#include "core/month_file.h"
#include "core/stored_day.h"
#include "import/remark_lines.h"
#include "stamp/stamp_entry.h"

namespace horalis {
namespace {

// Has to exceed the length of LastTimesFileBytes, otherwise a longer file could match by its start
// alone.
constexpr std::size_t kLastTimesFileLimit = 512;

// The entry the mask would hold for the day before F2, or why it cannot hold it.
struct Entry {
  MaskEntry entry;
  std::optional<std::string> rejection;
};

Entry EntryOf(const ImportDay& day) {
  Entry made{DateEntry(day.date), std::nullopt};
  const auto remarks = RemarkLinesOf(day.remark);
  if (!remarks) {
    made.rejection = "Bemerkung zu lang (mehr als fünf Zeilen)";
    return made;
  }
  made.entry.arrival = day.arrival;
  made.entry.leave = day.leave;
  // Only a missing status takes the weekday's default; an empty string goes on to DayToSave as
  // given.
  made.entry.status = day.status ? *day.status : DefaultStatus(day.date);
  made.entry.overtime = std::string(5, ' ');
  made.entry.remarks = *remarks;
  return made;
}

std::string RemarkText(const DayRecord& record) {
  std::string text;
  for (std::size_t line = 0; line < kRemarkLines; ++line) {
    std::string part = record.Remark(line);
    // On an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
    // is erased and then skipped: FRÜH, blanks, DIENST becomes FRÜH DIENST.
    part.erase(part.find_last_not_of(' ') + 1);
    if (part.empty()) continue;
    if (!text.empty()) text += ' ';
    text += part;
  }
  return Cp437ToUtf8(text);
}

// A stored or a new day in a few words: "08:00-16:30 Status 0 \"FRÜHSCHICHT\"".
std::string DayInWords(const DayRecord& record) {
  std::string words;
  if (record.Text(day_field::kDayMark) == kNoteMarker) {
    words = "Notiz";
  } else {
    words = Cp437ToUtf8(record.Text(day_field::kArriveTime)) + "-" +
            Cp437ToUtf8(record.Text(day_field::kLeaveTime)) + " Status " +
            Cp437ToUtf8(record.Text(day_field::kStatus));
    const std::string overtime = record.Text(day_field::kOvertimeText);
    if (overtime.find_first_not_of(' ') != std::string::npos) {
      words += " Überstunden " + Cp437ToUtf8(overtime);
    }
  }
  const std::string remark = RemarkText(record);
  if (!remark.empty()) words += " \"" + remark + "\"";
  return words;
}

PlannedDay PlanDay(const ImportDay& day, std::string_view password) {
  // Starts as kError, so the refusals below need to set only their message.
  PlannedDay planned{day, ImportOutcome::kError, "", {}, false};
  const Entry made = EntryOf(day);
  if (made.rejection) {
    planned.message = *made.rejection;
    return planned;
  }
  const SaveResult toSave = DayToSave(made.entry, password, DayKind::kDay);
  if (toSave.rejection) {
    planned.message = Cp437ToUtf8(*toSave.rejection);
    return planned;
  }
  planned.record = toSave.record;
  const LookUp found = LookUpEntry(made.entry);
  // Only kStored goes on past the switch; an empty day counts as new, just as a missing one does.
  switch (found.outcome) {
    case LookUpOutcome::kRefused:
    case LookUpOutcome::kUnreadable:
      planned.message = Cp437ToUtf8(found.message);
      return planned;
    case LookUpOutcome::kMissing:
    case LookUpOutcome::kEmptyDay:
      planned.outcome = ImportOutcome::kNew;
      return planned;
    case LookUpOutcome::kStored:
      break;
  }
  // Compares whole records, password field included: equal times under another password are
  // therefore kDifferent, not kSame.
  if (found.record.bytes == toSave.record.bytes) {
    planned.outcome = ImportOutcome::kSame;
    return planned;
  }
  planned.outcome = ImportOutcome::kDifferent;
  planned.otherPassword =
      found.record.Text(day_field::kPassword) != toSave.record.Text(day_field::kPassword);
  planned.message = "gespeichert " + DayInWords(found.record) +
                    (planned.otherPassword ? " unter einem anderen Passwort" : "") + ", neu " +
                    DayInWords(toSave.record);
  return planned;
}

bool ToBeWritten(const PlannedDay& day, bool replace) {
  return day.outcome == ImportOutcome::kNew ||
         (replace && day.outcome == ImportOutcome::kDifferent && !day.otherPassword);
}

// Writes the last-times file only when its bytes change.
bool WriteLastTimesIfChanged(const LastTimes& times) {
  const std::string bytes = LastTimesFileBytes(times);
  std::error_code error;
  if (std::filesystem::exists(std::string(kLastTimesFileName), error) &&
      ReadFileStart(kLastTimesFileName, kLastTimesFileLimit) == bytes) {
    return false;
  }
  WriteLastTimesFile(times);
  return true;
}

}  // namespace

ImportPlan PlanImport(const ImportInput& input, const ParameterRecord& parameters) {
  const std::string& password = parameters[ParameterSlot::currentPassword];
  ImportPlan plan;
  std::set<CalendarDate> dates;
  for (const ImportDay& day : input.days) {
    // The first day of a date keeps it even when it ends as kError itself; letting a second
    // through would put two records into one slot.
    if (!dates.insert(day.date).second) {
      plan.days.push_back(
          {day, ImportOutcome::kError, "doppelt: dieses Datum steht schon davor", {}, false});
      continue;
    }
    plan.days.push_back(PlanDay(day, password));
  }
  return plan;
}

ImportApplied ApplyImport(const ImportPlan& plan, const ParameterRecord& parameters, bool replace) {
  const std::optional<DirectoryLock> lock = DirectoryLock::Acquire();
  if (!lock) throw ImportDirectoryLocked();

  // The days as they stand now, under the lock: what was planned may have been saved since.
  ImportInput input;
  // Refused and repeated days go in too, in the same order, so the new plan marks the same
  // repeats.
  for (const PlannedDay& day : plan.days)
    input.days.push_back(day.day);
  const ImportPlan now = PlanImport(input, parameters);

  // Each month file's days in the order of their dates, as if typed one after the other.
  std::vector<const PlannedDay*> written;
  ImportApplied applied;
  for (const PlannedDay& day : now.days) {
    if (ToBeWritten(day, replace)) {
      // Points into now.days, which must not change while written is in use.
      written.push_back(&day);
    } else if (day.outcome == ImportOutcome::kDifferent) {
      ++applied.daysLeftAlone;
    }
  }
  // Repeats are kError and do not get here, so the dates are distinct and back() is the latest
  // day.
  std::ranges::sort(written, {}, [](const PlannedDay* day) { return day->day.date; });
  std::map<std::string, std::vector<SlotRecord>> files;
  for (const PlannedDay* day : written) {
    files[DateEntry(day->day.date).FileName()].push_back({day->day.date.day, day->record});
  }
  for (const auto& [name, days] : files) {
    // Files are replaced one after another: if a later one throws, the earlier months stay written
    // and the last-times file is not touched.
    WriteMonthDays(name, days);
    applied.filesWritten.push_back(name);
  }
  applied.daysWritten = static_cast<int>(written.size());
  // With 02.04. listed before 05.03. in the input, the times still come from 02.04. The empty test
  // must stand first, as back() needs an element.
  if (!written.empty() &&
      WriteLastTimesIfChanged({written.back()->day.arrival, written.back()->day.leave})) {
    applied.filesWritten.emplace_back(kLastTimesFileName);
  }
  return applied;
}

}  // namespace horalis
