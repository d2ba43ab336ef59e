// §5 of the working-time law: the rest between two shifts, and where mindestruhezeit=10
// lets a rest be shortened, its making up by a rest of at least 12 hours (§5 (2)).
#include <algorithm>
#include <set>

#include "account/check_calendar.h"
#include "account/check_shifts.h"
#include "common/clock_time.h"

namespace horalis::law_check {
namespace {

constexpr long kFullRest = 11L * kMinutesPerHour;
constexpr long kLongRest = 12L * kMinutesPerHour;
constexpr long kFourWeeks = 4L * 7;

// The rest from a shift's end to the next shift's begin.
struct Rest {
  const Shift* after;
  long begin;
  long minutes;
};

long MinimumRest(const CheckSettings& settings) {
  return static_cast<long>(settings.minimumRestHours) * kMinutesPerHour;
}

// The last day within which a rest shortened on `day` is to be made up.
long Deadline(long day, RestCompensation within) {
  const CalendarDate date = DateOfDayNumber(day);
  const long monthEnd = DayNumber({date.year, date.month, DaysInMonth(date.year, date.month)});
  switch (within) {
    case RestCompensation::kCalendarMonth:
      return monthEnd;
    case RestCompensation::kFourWeeks:
      return day + kFourWeeks;
    case RestCompensation::kStrict:
      break;
  }
  return std::min(monthEnd, day + kFourWeeks);
}

// Every shortened rest takes a rest of at least 12 hours of its own that begins after it
// and has its 12 hours within the deadline: earliest deadline first, each the earliest
// long rest it can reach, which pairs as many as any pairing can. The rest after the last
// shift goes on: the days after it are not stored (yet), so it is a long rest. A rest
// without one is a finding once its deadline is past.
void CheckMadeUp(const std::vector<Rest>& rests, long openRestBegin, const CheckSettings& settings,
                 const CalendarDate& today, std::vector<Finding>& findings) {
  struct Claim {
    const Rest* rest;
    long deadline;  // the last day
  };
  std::vector<Claim> claims;
  std::vector<long> longRests;  // their begins, in order
  for (const Rest& rest : rests) {
    if (rest.minutes >= kLongRest) longRests.push_back(rest.begin);
    if (rest.minutes >= kFullRest || rest.minutes < MinimumRest(settings)) continue;
    claims.push_back({&rest, Deadline(rest.begin / kMinutesPerDay, settings.restCompensation)});
  }
  longRests.push_back(openRestBegin);

  std::stable_sort(claims.begin(), claims.end(),
                   [](const Claim& a, const Claim& b) { return a.deadline < b.deadline; });
  std::set<long> taken;
  for (const Claim& claim : claims) {
    const long latestBegin = (claim.deadline + 1) * kMinutesPerDay - kLongRest;
    auto candidate = std::upper_bound(longRests.begin(), longRests.end(), claim.rest->begin);
    while (candidate != longRests.end() && *candidate <= latestBegin && taken.contains(*candidate))
      ++candidate;
    if (candidate != longRests.end() && *candidate <= latestBegin) {
      taken.insert(*candidate);
      continue;
    }
    if (DayNumber(today) <= claim.deadline) continue;
    Add(findings, DateOfDayNumber(claim.rest->begin / kMinutesPerDay), CheckRule::kRestNotMadeUp,
        "Ruhezeit " + Duration(claim.rest->minutes) + " Std. nach " +
            ClockText(static_cast<int>(claim.rest->begin % kMinutesPerDay)) + " nicht bis " +
            GermanText(DateOfDayNumber(claim.deadline)) + " durch 12 Std. Ruhe ausgeglichen");
  }
}

}  // namespace

void CheckRest(const Calendar& calendar, const CheckSettings& settings, const CalendarDate& today,
               std::vector<Finding>& findings) {
  const std::vector<Shift> shifts = ShiftsOf(calendar);
  if (shifts.empty()) return;
  std::vector<Rest> rests;
  for (std::size_t n = 0; n + 1 < shifts.size(); ++n)
    rests.push_back({&shifts[n], shifts[n].end, shifts[n + 1].begin - shifts[n].end});

  for (const Rest& rest : rests) {
    if (rest.minutes >= MinimumRest(settings)) continue;
    const Shift& shift = *rest.after;
    // The end of a shift across midnight lies on a day after the one the finding is dated.
    const std::string end = shift.end / kMinutesPerDay == DayNumber(shift.date)
                                ? ClockText(static_cast<int>(shift.end % kMinutesPerDay))
                                : EndText(shift);
    Add(findings, shift.date, CheckRule::kRest,
        "Ruhezeit " + Duration(rest.minutes) + " Std. nach " + end);
  }
  CheckMadeUp(rests, shifts.back().end, settings, today, findings);
}

}  // namespace horalis::law_check
