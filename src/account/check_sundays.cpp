// §9 and §11 of the working-time law: work on Sundays and holidays, the replacement rest
// days for it and the free Sundays of a year; and the weekday holidays without a saved day.
#include "account/check_calendar.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/calendar_date.h"
#include "common/numbers.h"
#include "core/day_status.h"

namespace horalis::law_check {
namespace {

int SundaysOf(int year) {
  int sundays = 0;
  for (long number = DayNumber({year, 1, 1}); number <= DayNumber({year, 12, 31}); ++number)
    if (Weekday(DateOfDayNumber(number)) == kSunday) ++sundays;
  return sundays;
}

std::string FreeSundaysText(int free, int year, bool over) {
  const std::string yearText = " im Jahr " + FormatInteger(year);
  if (free == 0)
    return "Kein beschäftigungsfreier Sonntag" + yearText + (over ? "" : " mehr möglich");
  const std::string count = FormatInteger(free) + (free == 1 ? " beschäftigungsfreier Sonntag"
                                                             : " beschäftigungsfreie Sonntage");
  return over ? "Nur " + count + yearText : "Höchstens " + count + yearText + " möglich";
}

// A counted day whose status stands for a whole day of vacation or sickness (1, 3): it has
// no times, but it is no free day.
const DayStatus* LeaveStatus(const AccountDay* day) {
  if (day == nullptr || !day->counted) return nullptr;
  const DayStatus* status = FindDayStatus(day->status);
  if (status == nullptr || status->counting != Counting::kTarget) return nullptr;
  return status->vacationDays > 0 || status->sick ? status : nullptr;
}

// A Sunday or a holiday worked, which needs a day off in return within its reach.
struct Claim {
  long day;
  long reach;
  const Holiday* holiday;  // a holiday on Monday-Saturday: the eight weeks

  long First() const { return day - reach; }
  long Last() const { return day + reach; }
};

// Pairs each of `days` (in ascending order) with a claim of its own whose reach holds it,
// each day taking, of those it can, the claim whose reach ends first; which pairs as many
// days as any pairing can. For each day the index of its claim in `claims` (in the order
// of their days), nothing where none is left.
std::vector<std::optional<std::size_t>> PairDays(const std::vector<long>& days,
                                                 const std::vector<Claim>& claims) {
  std::vector<std::size_t> byFirst(claims.size());
  std::iota(byFirst.begin(), byFirst.end(), std::size_t{0});
  std::stable_sort(byFirst.begin(), byFirst.end(), [&](std::size_t a, std::size_t b) {
    return claims[a].First() < claims[b].First();
  });
  using Open = std::pair<long, std::size_t>;  // a claim's last day and its index
  std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
  std::vector<std::optional<std::size_t>> paired(days.size());
  std::size_t next = 0;
  for (std::size_t n = 0; n < days.size(); ++n) {
    for (; next < byFirst.size() && claims[byFirst[next]].First() <= days[n]; ++next)
      open.emplace(claims[byFirst[next]].Last(), byFirst[next]);
    while (!open.empty() && open.top().first < days[n])
      open.pop();
    if (open.empty()) continue;
    paired[n] = open.top().second;
    open.pop();
  }
  return paired;
}

}  // namespace

void CheckSundaysAndHolidays(const Calendar& calendar, std::vector<Finding>& findings) {
  for (const auto& [number, day] : calendar.Days()) {
    if (!TimesRecorded(*day)) continue;
    const bool sunday = Weekday(day->date) == kSunday;
    const Holiday* holiday = calendar.HolidayAt(number);
    if (sunday && holiday != nullptr)
      Add(findings, day->date, CheckRule::kSundayOrHoliday,
          "Arbeit am Sonntag und Feiertag " + holiday->name);
    else if (sunday)
      Add(findings, day->date, CheckRule::kSundayOrHoliday, "Arbeit am Sonntag");
    else if (holiday != nullptr)
      Add(findings, day->date, CheckRule::kSundayOrHoliday, "Arbeit am Feiertag " + holiday->name);
  }
}

void CheckReplacementDays(const Calendar& calendar, std::vector<Finding>& findings) {
  std::vector<Claim> claims;
  for (const auto& [number, day] : calendar.Days()) {
    if (!TimesRecorded(*day)) continue;
    const Holiday* holiday = calendar.HolidayAt(number);
    if (Weekday(day->date) == kSunday)
      claims.push_back({number, kSundayReach, nullptr});
    else if (holiday != nullptr)
      claims.push_back({number, kHolidayReach, holiday});
  }
  const auto restDay = [&calendar](long number) {
    return Weekday(DateOfDayNumber(number)) != kSunday && calendar.HolidayAt(number) == nullptr &&
           !calendar.WorkedOn(number);
  };
  const auto isLeave = [&calendar](long number) {
    return LeaveStatus(calendar.DayAt(number)) != nullptr;
  };

  // The free days first: earliest deadline first, each taking the earliest free day it can
  // reach, which pairs as many as any pairing can.
  std::vector<Claim> byDeadline = claims;
  std::stable_sort(byDeadline.begin(), byDeadline.end(),
                   [](const Claim& a, const Claim& b) { return a.Last() < b.Last(); });
  std::set<long> taken;
  for (const Claim& claim : byDeadline) {
    for (long number = claim.First(); number <= claim.Last(); ++number) {
      if (!taken.contains(number) && restDay(number) && !isLeave(number)) {
        taken.insert(number);
        break;
      }
    }
  }
  // Then each day of vacation or sickness in reach that still lets every day taken have a
  // Sunday or holiday of its own: the most days off in return, with as few of them leave
  // as can be (the days that can be paired at once are a matroid, so taking them greedily,
  // the free ones first, gives the best).
  const auto pairsAll = [&claims](const std::set<long>& days) {
    const std::vector<long> ordered(days.begin(), days.end());
    const std::vector<std::optional<std::size_t>> paired = PairDays(ordered, claims);
    return std::all_of(paired.begin(), paired.end(),
                       [](const std::optional<std::size_t>& claim) { return claim.has_value(); });
  };
  for (const auto& [number, day] : calendar.Days()) {
    if (taken.contains(number) || !restDay(number) || !isLeave(number)) continue;
    std::set<long> with = taken;
    with.insert(number);
    if (pairsAll(with)) taken = std::move(with);
  }

  const std::vector<long> days(taken.begin(), taken.end());
  const std::vector<std::optional<std::size_t>> paired = PairDays(days, claims);
  std::vector<std::optional<long>> dayOf(claims.size());
  for (std::size_t n = 0; n < days.size(); ++n)
    if (paired[n]) dayOf[*paired[n]] = days[n];
  for (std::size_t n = 0; n < claims.size(); ++n) {
    const Claim& claim = claims[n];
    const CalendarDate date = DateOfDayNumber(claim.day);
    if (!dayOf[n]) {
      Add(findings, date, CheckRule::kReplacementDay,
          claim.holiday == nullptr
              ? std::string("Kein Ersatzruhetag binnen 2 Wochen (Sonntag)")
              : "Kein Ersatzruhetag binnen 8 Wochen (Feiertag " + claim.holiday->name + ")");
    } else if (const DayStatus* leave = LeaveStatus(calendar.DayAt(*dayOf[n]))) {
      Add(findings, date, CheckRule::kReplacementLeave,
          "Ersatzruhetag" +
              (claim.holiday == nullptr ? "" : " für den Feiertag " + claim.holiday->name) +
              " nur der " + (leave->sick ? "Krankheitstag " : "Urlaubstag ") +
              GermanText(DateOfDayNumber(*dayOf[n])));
    }
  }
}

void CheckFreeSundays(const Calendar& calendar, const CalendarDate& today,
                      std::vector<Finding>& findings) {
  std::map<int, int> worked;  // Sundays with times, by year
  for (const auto& [number, day] : calendar.Days())
    if (TimesRecorded(*day) && Weekday(day->date) == kSunday) ++worked[day->date.year];
  for (const auto& [year, sundays] : worked) {
    const int free = SundaysOf(year) - sundays;
    if (free >= kFreeSundays) continue;
    const bool over = CalendarDate{year, 12, 31} < today;
    Add(findings, {year, 1, 1}, CheckRule::kFreeSundays, FreeSundaysText(free, year, over));
  }
}

void CheckHolidaysSaved(const Calendar& calendar, const CheckSettings& settings,
                        const CalendarDate& today, std::vector<Finding>& findings) {
  const auto firstSaved = std::find_if(calendar.Days().begin(), calendar.Days().end(),
                                       [](const auto& entry) { return entry.second->saved; });
  if (firstSaved == calendar.Days().end()) return;
  const long begin = settings.accountBegin ? DayNumber(*settings.accountBegin) : firstSaved->first;
  for (const auto& [number, holiday] : calendar.Holidays()) {
    if (number < begin || !(holiday->date < today)) continue;
    if (Weekday(holiday->date) > kFriday) continue;
    const AccountDay* day = calendar.DayAt(number);
    if (day == nullptr || !day->saved)
      Add(findings, holiday->date, CheckRule::kHolidayUnsaved,
          "Feiertag " + holiday->name + " ohne gespeicherten Tag");
  }
}

}  // namespace horalis::law_check
