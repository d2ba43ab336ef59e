// §9 and §11 of the working-time law: work on Sundays and holidays, the replacement rest
// days for it and the free Sundays of a year; and the weekday holidays without a saved day.
#include "account/check_calendar.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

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
  struct Claim {
    long day;
    long reach;
    const Holiday* holiday;  // a holiday on Monday-Saturday: the eight weeks
  };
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
  const auto isFree = [&](long number) {
    return restDay(number) && LeaveStatus(calendar.DayAt(number)) == nullptr;
  };
  const auto isLeave = [&](long number) {
    return restDay(number) && LeaveStatus(calendar.DayAt(number)) != nullptr;
  };

  // Earliest deadline first, each taking the earliest day of the kind it can reach: first
  // the free days, then, for the claims left, the vacation and sick days.
  std::stable_sort(claims.begin(), claims.end(), [](const Claim& a, const Claim& b) {
    return a.day + a.reach < b.day + b.reach;
  });
  std::set<long> taken;
  const auto pair = [&taken](const Claim& claim, const auto& fits) -> std::optional<long> {
    for (long number = claim.day - claim.reach; number <= claim.day + claim.reach; ++number) {
      if (!taken.contains(number) && fits(number)) {
        taken.insert(number);
        return number;
      }
    }
    return std::nullopt;
  };
  std::vector<Claim> unpaired;
  for (const Claim& claim : claims)
    if (!pair(claim, isFree)) unpaired.push_back(claim);
  for (const Claim& claim : unpaired) {
    const CalendarDate date = DateOfDayNumber(claim.day);
    const std::string forHoliday =
        claim.holiday == nullptr ? "" : " für den Feiertag " + claim.holiday->name;
    if (const std::optional<long> leave = pair(claim, isLeave)) {
      const DayStatus* status = LeaveStatus(calendar.DayAt(*leave));
      Add(findings, date, CheckRule::kReplacementLeave,
          "Ersatzruhetag" + forHoliday + " nur der " +
              (status->sick ? "Krankheitstag " : "Urlaubstag ") +
              GermanText(DateOfDayNumber(*leave)));
      continue;
    }
    Add(findings, date, CheckRule::kReplacementDay,
        claim.holiday == nullptr
            ? std::string("Kein Ersatzruhetag binnen 2 Wochen (Sonntag)")
            : "Kein Ersatzruhetag binnen 8 Wochen (Feiertag " + claim.holiday->name + ")");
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
