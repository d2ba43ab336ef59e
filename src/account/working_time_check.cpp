// The check against the working-time law. Every rule is judged over all stored days, and
// only then are the findings of the period kept: what is found about a day never depends
// on the period asked for.
//
// How the rules read the law where it leaves a choice:
// - Work on a day means its times are recorded (a counted day whose status counts the hours
//   between arrival and leave). Vacation, sick and holiday days, direct overtime and days
//   under another password carry no times and are no work here.
// - Hours count in whole minutes: a day's hours rounded to the nearest minute (breaks of
//   hundredths of an hour leave fractions of a minute); a break rounded down, so that a
//   deducted 0.49 hours (29.4 minutes) is less than the 30 minutes it falls short of.
// - §3: the hours the evaluation gives a day with times, over 10:00 (10:00 itself is
//   allowed).
// - §3-48h: every 24-week window (168 days) from every calendar day on, with the hours the
//   account counts: the working time of days with times, direct overtime, and the target
//   of a vacation, sick or holiday day. Time off thus counts as an ordinary day (neutral,
//   as the EU directive asks) and never makes up for long weeks. Windows over 1152 hours
//   that begin on consecutive days are one finding, dated the first day with hours in the
//   first of them, with the sum of the window from that day.
// - §4: the least break for the presence P = leave - arrival is the least b with P - b at
//   most 6 hours, or b at least 30 minutes and P - b at most 9 hours, or b at least 45
//   minutes; the deducted breaks below it are a finding.
// - §5: the rest from a day's leave to the next calendar day's arrival; the finding is
//   dated the day of the leave, the one after whose end the rest was too short.
// - §9: times on a Sunday or a holiday; a holiday on a Sunday is one finding naming both.
// - §11-ersatz: every Sunday worked needs a replacement day of its own within a period of
//   two weeks that includes the Sunday, before or after it (so at most 13 days away);
//   every holiday on Monday-Saturday worked needs one within eight weeks (55 days). A
//   replacement day is a Monday-Saturday that is no holiday and has no times. Days are
//   paired by the earliest deadline first, which pairs as many as any pairing can; a day
//   not stored yet (in the future, or not entered) may still become the replacement day,
//   so there is no finding while one can still come, and one once the period is over
//   without it.
// - §11-sonntage: a year's Sundays less those with times are the most that can stay free;
//   below 15 is a finding, certain whether the year is over or not; dated 1 January.
// - feiertag: a holiday Monday-Friday before today without a saved day, from the account's
//   first day on (the first saved day without one): before it, no target is missing.
#include "account/working_time_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "account/today_target.h"
#include "common/clock_time.h"
#include "common/numbers.h"

namespace horalis {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
constexpr int kDailyLimit = 10 * kMinutesPerHour;
constexpr long kWindowDays = 24L * 7;
constexpr long kWindowLimit = 24L * 48 * kMinutesPerHour;
constexpr long kSundayReach = 2L * 7 - 1;   // a two-week period that includes the Sunday
constexpr long kHolidayReach = 8L * 7 - 1;  // an eight-week period that includes the holiday
constexpr int kFreeSundays = 15;
constexpr int kSunday = 7;
constexpr int kFriday = 5;

// "9:45", "1154:00": a duration in hours and minutes.
std::string Duration(long minutes) {
  return FormatInteger(minutes / kMinutesPerHour) + ":" +
         TwoDigits(static_cast<int>(minutes % kMinutesPerHour));
}

long HourMinutes(double hours) {
  return std::lround(std::max(0.0, hours) * kMinutesPerHour);
}

// The breaks are hundredths of an hour, whole multiples of 36 seconds: counted in seconds
// first, they round down to the minute without a residue of the sum.
long BreakMinutes(double hours) {
  return std::lround(std::max(0.0, hours) * kMinutesPerHour * 60) / 60;
}

bool TimesRecorded(const AccountDay& day) {
  return day.arrival.has_value() && day.leave.has_value();
}

long RequiredBreak(long presence) {
  const long sixHours = 6L * kMinutesPerHour;
  const long nineHours = 9L * kMinutesPerHour;
  return std::max(0L, std::min({presence - sixHours, std::max(30L, presence - nineHours), 45L}));
}

// The stored days and the holidays by day number.
class Calendar {
 public:
  Calendar(const StoredDays& stored, const std::vector<Holiday>& holidays) {
    for (const AccountDay& day : stored.days)
      days_.emplace(DayNumber(day.date), &day);
    for (const Holiday& holiday : holidays)
      holidays_.emplace(DayNumber(holiday.date), &holiday);
  }

  const std::map<long, const AccountDay*>& Days() const { return days_; }
  const std::map<long, const Holiday*>& Holidays() const { return holidays_; }

  const AccountDay* DayAt(long number) const {
    const auto found = days_.find(number);
    return found == days_.end() ? nullptr : found->second;
  }
  const Holiday* HolidayAt(long number) const {
    const auto found = holidays_.find(number);
    return found == holidays_.end() ? nullptr : found->second;
  }
  bool WorkedOn(long number) const {
    const AccountDay* day = DayAt(number);
    return day != nullptr && TimesRecorded(*day);
  }

 private:
  std::map<long, const AccountDay*> days_;
  std::map<long, const Holiday*> holidays_;
};

void Add(std::vector<Finding>& findings, const CalendarDate& date, CheckRule rule,
         std::string text) {
  findings.push_back({date, rule, std::move(text)});
}

void CheckDailyHours(const Calendar& calendar, std::vector<Finding>& findings) {
  for (const auto& [number, day] : calendar.Days()) {
    if (!TimesRecorded(*day)) continue;
    const long worked = HourMinutes(day->worked.Hours());
    if (worked > kDailyLimit)
      Add(findings, day->date, CheckRule::kDailyHours,
          "Arbeitszeit " + Duration(worked) + " Std. über 10 Std.");
  }
}

// Windows are judged from every calendar day on, but only the days with hours need looking
// at: between two of them, a window's sum only grows with its start (it loses no hours and
// gains its new last day), so the least is the window from the day after the first of them.
void CheckTwentyFourWeeks(const Calendar& calendar, std::vector<Finding>& findings) {
  std::vector<long> dayNumbers;
  std::vector<long> sums = {0};  // sums[i]: the minutes of the first i days with hours
  for (const auto& [number, day] : calendar.Days()) {
    const long minutes = day->counted ? HourMinutes(day->worked.Hours()) : 0;
    if (minutes == 0) continue;
    dayNumbers.push_back(number);
    sums.push_back(sums.back() + minutes);
  }
  const auto windowFrom = [&](long start) {
    const auto first = std::lower_bound(dayNumbers.begin(), dayNumbers.end(), start);
    const auto past =
        std::upper_bound(dayNumbers.begin(), dayNumbers.end(), start + kWindowDays - 1);
    return sums[static_cast<std::size_t>(past - dayNumbers.begin())] -
           sums[static_cast<std::size_t>(first - dayNumbers.begin())];
  };

  // A window that begins before the first day of a stretch over the limit holds no more
  // than the one from that day: the stretch is named by its first day with hours.
  bool over = false;
  for (std::size_t i = 0; i < dayNumbers.size(); ++i) {
    const long day = dayNumbers[i];
    if (over && windowFrom(dayNumbers[i - 1] + 1) <= kWindowLimit) over = false;
    const long sum = windowFrom(day);
    if (sum <= kWindowLimit) {
      over = false;
      continue;
    }
    if (over) continue;
    over = true;
    const CalendarDate date = DateOfDayNumber(day);
    Add(findings, date, CheckRule::kWeeklyAverage,
        "24 Wochen ab " + GermanText(date) + ": " + Duration(sum) + " Std., mehr als " +
            FormatInteger(kWindowLimit / kMinutesPerHour) + " Std.");
  }
}

void CheckBreaks(const Calendar& calendar, std::vector<Finding>& findings) {
  for (const auto& [number, day] : calendar.Days()) {
    if (!TimesRecorded(*day)) continue;
    const long presence = *day->leave - *day->arrival;
    const long deducted = BreakMinutes(day->breaks);
    const long required = RequiredBreak(presence);
    if (deducted < required)
      Add(findings, day->date, CheckRule::kBreaks,
          "Pause " + Duration(deducted) + " Std. abgezogen, " + Duration(required) +
              " Std. nötig bei " + Duration(presence) + " Std. Anwesenheit");
  }
}

void CheckRest(const Calendar& calendar, const CheckSettings& settings,
               std::vector<Finding>& findings) {
  const long minimum = static_cast<long>(settings.minimumRestHours) * kMinutesPerHour;
  for (const auto& [number, day] : calendar.Days()) {
    if (!TimesRecorded(*day)) continue;
    const AccountDay* next = calendar.DayAt(number + 1);
    if (next == nullptr || !TimesRecorded(*next)) continue;
    const long rest = kMinutesPerDay - *day->leave + *next->arrival;
    if (rest < minimum)
      Add(findings, day->date, CheckRule::kRest,
          "Ruhezeit " + Duration(rest) + " Std. nach " + ClockText(*day->leave));
  }
}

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
  const auto isFree = [&calendar](long number) {
    return Weekday(DateOfDayNumber(number)) != kSunday && calendar.HolidayAt(number) == nullptr &&
           !calendar.WorkedOn(number);
  };

  // Earliest deadline first, each taking the earliest free day it can reach.
  std::stable_sort(claims.begin(), claims.end(), [](const Claim& a, const Claim& b) {
    return a.day + a.reach < b.day + b.reach;
  });
  std::set<long> taken;
  for (const Claim& claim : claims) {
    long number = claim.day - claim.reach;
    while (number <= claim.day + claim.reach && (taken.contains(number) || !isFree(number)))
      ++number;
    if (number <= claim.day + claim.reach) {
      taken.insert(number);
      continue;
    }
    Add(findings, DateOfDayNumber(claim.day), CheckRule::kReplacementDay,
        claim.holiday == nullptr
            ? std::string("Kein Ersatzruhetag binnen 2 Wochen (Sonntag)")
            : "Kein Ersatzruhetag binnen 8 Wochen (Feiertag " + claim.holiday->name + ")");
  }
}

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

}  // namespace

std::vector<Finding> CheckWorkingTime(const StoredDays& days, const std::vector<Holiday>& holidays,
                                      const CheckSettings& settings, const CalendarDate& first,
                                      const CalendarDate& last, const CalendarDate& today) {
  const Calendar calendar(days, holidays);
  std::vector<Finding> findings;
  CheckDailyHours(calendar, findings);
  CheckTwentyFourWeeks(calendar, findings);
  CheckBreaks(calendar, findings);
  CheckRest(calendar, settings, findings);
  CheckSundaysAndHolidays(calendar, findings);
  CheckReplacementDays(calendar, findings);
  CheckFreeSundays(calendar, today, findings);
  CheckHolidaysSaved(calendar, settings, today, findings);

  std::erase_if(findings, [&](const Finding& finding) {
    return finding.date < first || last < finding.date;
  });
  SortFindings(findings);
  return findings;
}

void SortFindings(std::vector<Finding>& findings) {
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    if (a.date != b.date) return a.date < b.date;
    return a.rule < b.rule;
  });
}

}  // namespace horalis
