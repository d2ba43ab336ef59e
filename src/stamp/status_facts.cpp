#include "stamp/status_facts.h"

#include "account/today_target.h"
#include "common/clock_time.h"
#include "common/numbers.h"
#include "core/day_figures.h"
#include "core/mask_entry.h"
#include "core/stored_day.h"
#include "stamp/stamp_entry.h"
#include "stamp/status_account.h"

namespace horalis {
namespace {

// The day as the mask would have it typed, for the look-up of its stored record.
MaskEntry EntryOf(const CalendarDate& day) {
  MaskEntry entry;
  entry.dayText = TwoDigits(day.day);
  entry.monthText = TwoDigits(day.month) + " ";
  const std::string year = FormatInteger(day.year);
  entry.yearText = std::string(year.size() < 4 ? 4 - year.size() : 0, '0') + year;
  return entry;
}

// The stored day into the facts: its times, status and hours, when it is one.
void TakeStoredDay(const CalendarDate& day, const ParameterRecord& parameters, StatusFacts& facts) {
  const MaskEntry entry = EntryOf(day);
  facts.monthFile = entry.FileName();
  const LookUp found = LookUpEntry(entry);
  if (found.outcome == LookUpOutcome::kUnreadable) {
    facts.state = StatusDayState::kUnreadable;
    return;
  }
  if (found.outcome != LookUpOutcome::kStored) return;
  const DayRecord& record = found.record;
  // A note counts no hours: the day is still to be stamped.
  if (record.Text(day_field::kDayMark) == kNoteMarker) return;
  if (!SavedUnderPassword(record, parameters)) {
    facts.state = StatusDayState::kForeign;
    return;
  }
  facts.state = StatusDayState::kSaved;
  facts.status = record.Text(day_field::kStatus);
  facts.arrival = ClockMinute(record.Text(day_field::kArriveTime));
  facts.leave = ClockMinute(record.Text(day_field::kLeaveTime));
  facts.worked = EvaluateDayFigures(record, parameters).hours;
}

}  // namespace

StatusFacts CollectStatusFacts(const CalendarDate& day, const CalendarDate& today, int now,
                               const ParameterRecord& parameters,
                               const std::optional<std::string>& status) {
  StatusFacts facts;
  facts.date = day;
  facts.isToday = day == today;
  facts.status = status.value_or(DefaultStatus(day));
  facts.openArrival = ReadOpenArrival();
  TakeStoredDay(day, parameters, facts);
  // A saved day is what counts; an open arrival beside it is one a crash left behind.
  if (facts.state == StatusDayState::kNone && facts.openArrival && facts.openArrival->day == day) {
    facts.state = StatusDayState::kOpen;
    facts.arrival = facts.openArrival->minute;
    // Never counted across midnight: an arrival of an earlier day has no hours so far.
    if (facts.isToday) {
      facts.worked = WorkedSoFar(ClockText(*facts.arrival), facts.status, parameters, now);
    }
  }
  const std::string arrival = facts.arrival ? ClockText(*facts.arrival) : std::string();
  if (facts.arrival) facts.targetReachedAt = EarliestLeave(arrival, facts.status, parameters, 0);

  std::optional<StatusAccount> account = ReadStatusAccount(parameters, today, AddDays(day, -1));
  if (!account) return facts;
  facts.accountFiles = true;
  facts.balance = account->balance;
  facts.notRead = std::move(account->notRead);
  if (facts.arrival && facts.balance && *facts.balance < AccountHours{} &&
      !facts.balance->ShowsAsZero()) {
    facts.balancedAt = EarliestLeave(arrival, facts.status, parameters, -facts.balance->Hours());
  }
  return facts;
}

}  // namespace horalis
