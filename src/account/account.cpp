#include "account/account.h"

#include <algorithm>
#include <cmath>

#include "core/day_figures.h"
#include "core/vacation.h"

namespace horalis {
namespace {

CalendarDate LastOfMonth(int year, int month) {
  return {year, month, DaysInMonth(year, month)};
}

}  // namespace

bool AccountPeriod::DiffersFromOverview() const {
  // A missing day is none of the overviews' days: only the stored days are compared.
  return std::any_of(months.begin(), months.end(), [](const AccountMonth& month) {
    return !(month.worked - month.overviewWorked).ShowsAsZero() ||
           !(month.overtime + month.missingTarget - month.overviewOvertime).ShowsAsZero();
  });
}

Account::Account(StoredDays days, const BookingFile& bookings, ParameterHistory history,
                 ParameterRecord today, VacationLapse lapse, CalendarDate todayDate,
                 AccountCalendar calendar)
    : days_(std::move(days)),
      history_(std::move(history)),
      today_(std::move(today)),
      lapse_(std::move(lapse)),
      todayDate_(todayDate),
      calendar_(calendar) {
  std::vector<Booking> ordered = bookings.Bookings();
  std::erase_if(ordered, [&](const Booking& booking) { return todayDate_ < booking.date; });
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Booking& a, const Booking& b) { return a.date < b.date; });
  begin_ = calendar_.begin;
  if (!begin_) {
    const auto first = std::find_if(days_.days.begin(), days_.days.end(),
                                    [&](const AccountDay& day) { return day.counted; });
    if (first != days_.days.end() && first->date <= todayDate_) begin_ = first->date;
    // A balance carried in (UEBERTRAG) stands at the end of its day, the last day of the
    // record it comes from: the account's own days begin the day after.
    for (const Booking& booking : ordered) {
      const CalendarDate from =
          booking.kind == BookingKind::kCarryIn ? AddDays(booking.date, 1) : booking.date;
      if (!begin_ || from < *begin_) begin_ = from;
    }
  }
  missing_ = FindMissingDays();

  AccountHours balance;
  auto booking = ordered.begin();
  // Applies the bookings dated before `date` (all of them without one).
  const auto applyBookingsBefore = [&](const std::optional<CalendarDate>& date) {
    for (; booking != ordered.end() && (!date || booking->date < *date); ++booking) {
      const AccountHours hours = AccountHours::Of(booking->hours);
      AccountHours change;
      switch (booking->kind) {
        case BookingKind::kCarryIn:
        case BookingKind::kCorrection:
          change = hours;
          break;
        case BookingKind::kPayout:
          change = -hours;
          break;
        case BookingKind::kCap:
          change = balance > hours ? hours - balance : AccountHours{};
          break;
      }
      balance += change;
      applied_.push_back({*booking, change});
      steps_.push_back({booking->date, change, balance, static_cast<int>(applied_.size()) - 1});
    }
  };
  // The bookings of the days before come first; those of a day after its overtime.
  const auto addDay = [&](const CalendarDate& date, AccountHours overtime) {
    applyBookingsBefore(date);
    balance += overtime;
    steps_.push_back({date, overtime, balance, -1});
  };
  auto missing = missing_.begin();
  for (const AccountDay& day : days_.days) {
    for (; missing != missing_.end() && missing->date < day.date; ++missing)
      addDay(missing->date, -missing->target);
    if (Counts(day)) addDay(day.date, day.overtime);
  }
  for (; missing != missing_.end(); ++missing)
    addDay(missing->date, -missing->target);
  applyBookingsBefore(std::nullopt);
}

bool Account::Counts(const AccountDay& day) const {
  return day.counted && day.date <= todayDate_ && begin_ && *begin_ <= day.date;
}

std::vector<MissingDay> Account::FindMissingDays() const {
  if (!calendar_.missingDaysOwed || !begin_) return {};
  const CalendarDate yesterday = AddDays(todayDate_, -1);
  if (yesterday < *begin_) return {};
  std::vector<CalendarDate> holidays;
  if (calendar_.region) {
    for (int year = begin_->year; year <= yesterday.year; ++year)
      for (const Holiday& holiday : HolidaysOf(year, *calendar_.region))
        holidays.push_back(holiday.date);
  }
  std::vector<MissingDay> missing;
  auto stored = std::lower_bound(
      days_.days.begin(), days_.days.end(), *begin_,
      [](const AccountDay& day, const CalendarDate& date) { return day.date < date; });
  auto holiday = std::lower_bound(holidays.begin(), holidays.end(), *begin_);
  const long last = DayNumber(yesterday);
  for (long number = DayNumber(*begin_); number <= last; ++number) {
    const CalendarDate date = DateOfDayNumber(number);
    for (; stored != days_.days.end() && stored->date < date; ++stored) {
    }
    for (; holiday != holidays.end() && *holiday < date; ++holiday) {
    }
    if (stored != days_.days.end() && stored->date == date) continue;
    if (holiday != holidays.end() && *holiday == date) continue;
    if (!calendar_.IsWorkingWeekday(date)) continue;
    const ParameterRecord* inForce = history_.InForceOn(date);
    if (inForce == nullptr) inForce = &today_;
    missing.push_back({date, AccountHours::Of(HourValue((*inForce)[ParameterSlot::hoursPerDay]))});
  }
  return missing;
}

const MissingDay* Account::MissingOn(const CalendarDate& date) const {
  const auto found =
      std::lower_bound(missing_.begin(), missing_.end(), date,
                       [](const MissingDay& day, const CalendarDate& d) { return day.date < d; });
  return found != missing_.end() && found->date == date ? &*found : nullptr;
}

AccountHours Account::BalanceAtEndOf(const CalendarDate& date) const {
  const auto after =
      std::upper_bound(steps_.begin(), steps_.end(), date,
                       [](const CalendarDate& d, const Step& s) { return d < s.date; });
  return after == steps_.begin() ? AccountHours{} : std::prev(after)->balanceAfter;
}

bool Account::HasAnything(int year) const {
  const auto inYear = [year](const CalendarDate& date) { return date.year == year; };
  return std::any_of(steps_.begin(), steps_.end(), [&](const Step& s) { return inYear(s.date); });
}

bool Account::HasStoredDays(int year) const {
  return std::any_of(days_.days.begin(), days_.days.end(), [year](const AccountDay& day) {
    return day.date.year == year && (day.counted || day.vacationDays != 0);
  });
}

AccountPeriod Account::Period(const CalendarDate& first, const CalendarDate& last) const {
  AccountPeriod period;
  period.first = first;
  period.last = last;
  period.opening =
      first == CalendarDate{1, 1, 1} ? AccountHours{} : BalanceAtEndOf(AddDays(first, -1));
  period.closing = BalanceAtEndOf(last);
  for (CalendarDate month{first.year, first.month, 1}; month <= last;
       month = month.month == 12 ? CalendarDate{month.year + 1, 1, 1}
                                 : CalendarDate{month.year, month.month + 1, 1}) {
    const CalendarDate from = std::max(month, first);
    const CalendarDate to = std::min(LastOfMonth(month.year, month.month), last);
    AccountMonth row{.year = month.year, .month = month.month};
    const auto begin =
        std::lower_bound(days_.days.begin(), days_.days.end(), from,
                         [](const AccountDay& day, const CalendarDate& d) { return day.date < d; });
    for (auto day = begin; day != days_.days.end() && day->date <= to; ++day) {
      if (!Counts(*day)) continue;
      row.worked += day->worked;
      row.overtime += day->overtime;
      row.overviewWorked += day->overviewWorked;
      row.overviewOvertime += day->overviewOvertime;
      row.anything = true;
    }
    const auto missing =
        std::lower_bound(missing_.begin(), missing_.end(), from,
                         [](const MissingDay& day, const CalendarDate& d) { return day.date < d; });
    for (auto day = missing; day != missing_.end() && day->date <= to; ++day) {
      ++row.missingDays;
      row.missingTarget += day->target;
      row.overtime -= day->target;
      row.anything = true;
    }
    const auto step =
        std::lower_bound(steps_.begin(), steps_.end(), from,
                         [](const Step& s, const CalendarDate& d) { return s.date < d; });
    for (auto s = step; s != steps_.end() && s->date <= to; ++s) {
      if (s->booking < 0) continue;
      const AppliedBooking& booking = applied_[static_cast<std::size_t>(s->booking)];
      (booking.booking.kind == BookingKind::kCap ? row.expired : row.bookings) += booking.applied;
      row.anything = true;
      period.bookings.push_back(booking);
    }
    row.balance = BalanceAtEndOf(to);
    period.months.push_back(row);
  }
  return period;
}

std::vector<AccountDayLine> Account::DaysOfMonth(int year, int month) const {
  std::vector<AccountDayLine> lines;
  const CalendarDate first{year, month, 1};
  std::vector<Holiday> holidays;
  if (calendar_.region) holidays = HolidaysOf(year, *calendar_.region);
  auto stored = std::lower_bound(
      days_.days.begin(), days_.days.end(), first,
      [](const AccountDay& day, const CalendarDate& date) { return day.date < date; });
  auto step = std::lower_bound(steps_.begin(), steps_.end(), first,
                               [](const Step& s, const CalendarDate& d) { return s.date < d; });
  for (int dayOfMonth = 1; dayOfMonth <= DaysInMonth(year, month); ++dayOfMonth) {
    AccountDayLine line;
    line.date = {year, month, dayOfMonth};
    for (const Holiday& holiday : holidays)
      if (holiday.date == line.date) line.holiday = holiday.name;
    if (stored != days_.days.end() && stored->date == line.date) {
      line.stored = &*stored;
      ++stored;
      if (Counts(*line.stored)) {
        line.counted = true;
        line.worked = line.stored->worked;
        line.overtime = line.stored->overtime;
        line.target = line.worked - line.overtime;
      }
    } else if (const MissingDay* missing = MissingOn(line.date)) {
      line.missing = true;
      line.counted = true;
      line.target = missing->target;
      line.overtime = -missing->target;
    }
    for (; step != steps_.end() && step->date == line.date; ++step)
      if (step->booking >= 0)
        line.bookings.push_back(applied_[static_cast<std::size_t>(step->booking)]);
    if (line.date <= todayDate_) line.balance = BalanceAtEndOf(line.date);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<MissingDay> Account::MissingDaysBetween(const CalendarDate& first,
                                                    const CalendarDate& last) const {
  const auto from =
      std::lower_bound(missing_.begin(), missing_.end(), first,
                       [](const MissingDay& day, const CalendarDate& d) { return day.date < d; });
  std::vector<MissingDay> days;
  for (auto day = from; day != missing_.end() && day->date <= last; ++day)
    days.push_back(*day);
  return days;
}

std::vector<LimitExcursion> Account::LimitExcursions(const CalendarDate& first,
                                                     const CalendarDate& last) const {
  std::vector<LimitExcursion> excursions;
  if (!calendar_.plusLimit && !calendar_.minusLimit) return excursions;
  LimitSide side = LimitSide::kWithin;
  for (std::size_t n = 0; n < steps_.size(); ++n) {
    // The balance at a day's end: after its last step.
    if (n + 1 < steps_.size() && steps_[n + 1].date == steps_[n].date) continue;
    const Step& step = steps_[n];
    if (last < step.date) break;
    const LimitSide now = calendar_.SideOf(step.balanceAfter);
    if (now != side && now != LimitSide::kWithin && first <= step.date)
      excursions.push_back({step.date, now, step.balanceAfter});
    side = now;
  }
  return excursions;
}

double Account::VacationTaken(const CalendarDate& first, const CalendarDate& last) const {
  double taken = 0;
  for (const AccountDay& day : days_.days)
    if (day.date >= first && day.date <= last) taken += day.vacationDays;
  return taken;
}

AccountVacation Account::VacationFrom(int year, double carried) const {
  AccountVacation vacation;
  vacation.year = year;
  const ParameterRecord* inForce = history_.InForceOn({year, 1, 1});
  if (inForce == nullptr) inForce = &today_;
  vacation.entitlement = VacationSettingDays((*inForce)[ParameterSlot::vacationEntitlement]);
  vacation.carried = carried;
  vacation.lapse = lapse_.In(year);
  vacation.taken = VacationTaken({year, 1, 1}, {year, 12, 31});
  // What is carried over is used first; what the days taken up to the lapse left of it
  // lapses once that day is past.
  if (vacation.lapse && *vacation.lapse < todayDate_ && carried > 0) {
    const double takenByLapse = VacationTaken({year, 1, 1}, *vacation.lapse);
    vacation.expired = UseCarriedOverFirst(carried, takenByLapse).left;
  }
  return vacation;
}

AccountVacation Account::Vacation(int year) const {
  // The chain of years each carrying the Rest of the one before: back to the first year
  // after one in which the account has nothing.
  int from = year;
  while (from > 1 && HasStoredDays(from - 1))
    --from;
  const ParameterRecord* inForce = history_.InForceOn({from, 1, 1});
  if (inForce == nullptr) inForce = &today_;
  double carried = VacationSettingDays((*inForce)[ParameterSlot::vacationCarriedOver]);
  AccountVacation vacation = VacationFrom(from, carried);
  vacation.carriedFromParameters = true;
  for (int next = from + 1; next <= year; ++next)
    vacation = VacationFrom(next, vacation.Rest());
  return vacation;
}

}  // namespace horalis
