// What the rules of the working-time check share: the stored days and the holidays by day
// number, the units they count in, and how a finding is added. The rules live in files of
// their own (check_day_rules, check_average, check_rest, check_night, check_sundays); only
// the check itself calls them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "account/holidays.h"
#include "account/stored_days.h"
#include "account/working_time_check.h"

namespace horalis::law_check {

inline constexpr int kMinutesPerHour = 60;
inline constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
inline constexpr int kDailyLimit = 10 * kMinutesPerHour;
inline constexpr long kWindowDays = 24L * 7;
inline constexpr long kWindowLimit = 24L * 48 * kMinutesPerHour;
inline constexpr long kSundayReach = 2L * 7 - 1;   // a two-week period that includes the Sunday
inline constexpr long kHolidayReach = 8L * 7 - 1;  // an eight-week period that includes the holiday
inline constexpr int kFreeSundays = 15;
inline constexpr int kSunday = 7;
inline constexpr int kFriday = 5;

// "9:45", "1154:00": a duration in hours and minutes.
std::string Duration(long minutes);
// Hours as whole minutes, rounded to the nearest.
long HourMinutes(double hours);
// The breaks are hundredths of an hour, whole multiples of 36 seconds: counted in seconds
// first, they round down to the minute without a residue of the sum.
long BreakMinutes(double hours);
bool TimesRecorded(const AccountDay& day);
// The least rest break for a presence, in minutes: none up to 6 hours, else at least 15
// minutes and enough that the work stays within 6 hours, or at least 30 and within 9
// hours, or 45 (see the reading of §4 in working_time_check.cpp).
long RequiredBreak(long presence);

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
         std::string text);

// The rules, in the order the check runs them.
void CheckDailyHours(const Calendar& calendar, std::vector<Finding>& findings);
void CheckWeeklyAverage(const Calendar& calendar, const CheckSettings& settings,
                        std::vector<Finding>& findings);
void CheckBreaks(const Calendar& calendar, std::vector<Finding>& findings);
void CheckRest(const Calendar& calendar, const CheckSettings& settings, const CalendarDate& today,
               std::vector<Finding>& findings);
void CheckNightWork(const Calendar& calendar, const CheckSettings& settings,
                    std::vector<Finding>& findings);
void CheckSundaysAndHolidays(const Calendar& calendar, std::vector<Finding>& findings);
void CheckReplacementDays(const Calendar& calendar, std::vector<Finding>& findings);
void CheckFreeSundays(const Calendar& calendar, const CalendarDate& today,
                      std::vector<Finding>& findings);
void CheckHolidaysSaved(const Calendar& calendar, const CheckSettings& settings,
                        const CalendarDate& today, std::vector<Finding>& findings);

}  // namespace horalis::law_check
