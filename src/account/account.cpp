#include "account/account.h"

#include <algorithm>
#include <cmath>

#include "core/vacation.h"

namespace horalis {
namespace {

CalendarDate LastOfMonth(int year, int month) {
  return {year, month, DaysInMonth(year, month)};
}

}  // namespace

bool AccountPeriod::DiffersFromOverview() const {
  return std::any_of(months.begin(), months.end(), [](const AccountMonth& month) {
    return !(month.worked - month.overviewWorked).ShowsAsZero() ||
           !(month.overtime - month.overviewOvertime).ShowsAsZero();
  });
}

Account::Account(StoredDays days, const BookingFile& bookings, ParameterHistory history,
                 ParameterRecord today, VacationLapse lapse, CalendarDate todayDate)
    : days_(std::move(days)),
      history_(std::move(history)),
      today_(std::move(today)),
      lapse_(std::move(lapse)),
      todayDate_(todayDate) {
  std::vector<Booking> ordered = bookings.Bookings();
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Booking& a, const Booking& b) { return a.date < b.date; });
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
  for (const AccountDay& day : days_.days) {
    // The bookings of the days before come first; those of this day after its overtime.
    applyBookingsBefore(day.date);
    if (!day.counted) continue;
    balance += day.overtime;
    steps_.push_back({day.date, day.overtime, balance, -1});
  }
  applyBookingsBefore(std::nullopt);
}

std::optional<CalendarDate> Account::Begin() const {
  std::optional<CalendarDate> begin;
  for (const AccountDay& day : days_.days) {
    if (day.counted) {
      begin = day.date;
      break;
    }
  }
  if (!applied_.empty()) {
    const CalendarDate first =
        std::min_element(applied_.begin(), applied_.end(),
                         [](const AppliedBooking& a, const AppliedBooking& b) {
                           return a.booking.date < b.booking.date;
                         })
            ->booking.date;
    if (!begin || first < *begin) begin = first;
  }
  return begin;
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
      row.worked += day->worked;
      row.overtime += day->overtime;
      row.overviewWorked += day->overviewWorked;
      row.overviewOvertime += day->overviewOvertime;
      row.anything = row.anything || day->counted;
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
  for (int next = from + 1; next <= year; ++next)
    vacation = VacationFrom(next, vacation.Rest());
  return vacation;
}

}  // namespace horalis
