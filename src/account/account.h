// The working-time account: the overtime of every counted day, each under the parameters
// of its own day, and the bookings, added up day by day into a running balance over the
// years; and the vacation of each year with what is carried over and what lapses.
//
// A booking counts at the end of its day, after that day's overtime, in file order. The
// balance at the end of a day is the overtime of every counted day up to it and the
// bookings up to it.
//
// The account stands at today: a stored day or a booking after today does not count yet.
// It begins at konto_beginn, or the earliest counted day or booking; from there up to
// yesterday each working day without a stored day owes its target (fehltage=soll), so that
// a forgotten day shows as the minus hours it is.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "account/account_calendar.h"
#include "account/account_hours.h"
#include "account/booking_file.h"
#include "account/parameter_history.h"
#include "account/settings_file.h"
#include "account/stored_days.h"
#include "common/calendar_date.h"

namespace horalis {

// A booking as the account applied it: `applied` is what it did to the balance (a payout
// negative, a cap what it cut, 0 or negative).
struct AppliedBooking {
  Booking booking;
  AccountHours applied{};
};

struct AccountMonth {
  int year = 0;
  int month = 0;
  AccountHours worked{};         // the hours of its counted days
  AccountHours overtime{};       // the sum of their overtime
  AccountHours bookings{};       // what UEBERTRAG, KORREKTUR and AUSZAHLUNG did
  AccountHours expired{};        // what a KAPPUNG cut, 0 or negative
  AccountHours balance{};        // at the month's end
  bool anything = false;         // a counted day, a missing day or a booking
  int missingDays = 0;           // working days without a stored day, their target owed
  AccountHours missingTarget{};  // that target, within `overtime` as minus hours
  // The month as the month and year overviews count it, with today's parameters.
  AccountHours overviewWorked{};
  AccountHours overviewOvertime{};

  AccountHours Target() const { return worked - overtime; }
};

// A stretch of days: the balance before and after it, its months and its bookings.
struct AccountPeriod {
  CalendarDate first;
  CalendarDate last;
  AccountHours opening{};
  AccountHours closing{};
  std::vector<AccountMonth> months;
  std::vector<AppliedBooking> bookings;

  // Whether the account counts a month of the period otherwise than the overviews do.
  bool DiffersFromOverview() const;
};

struct AccountVacation {
  int year = 0;
  double entitlement = 0;  // Anspruch: "Urlaubstage" in force on 1 January
  double carried = 0;      // Übertrag: the Rest of the year before, or "Alter Urlaub"
  // The Übertrag is "Alter Urlaub" of the parameters in force on 1 January: the year before
  // is not one the account knows, so nothing of the account's carries it.
  bool carriedFromParameters = false;
  std::optional<CalendarDate> lapse;  // when what is carried over lapses
  double taken = 0;                   // genommen
  double expired = 0;  // verfallen: carried over, not taken by the lapse, once it is past
  double Rest() const { return entitlement + carried - taken - expired; }
};

// A day of the calendar as the account counts it, for the account's month of days.
struct AccountDayLine {
  CalendarDate date;
  const AccountDay* stored = nullptr;  // the stored day, under any password; or nothing
  bool missing = false;                // a working day without a stored day: its target owed
  bool counted = false;                // it counts: a missing day, or a stored day taken
  std::string holiday;                 // the public holiday's name (UTF-8), empty for none
  AccountHours worked{};
  AccountHours target{};
  AccountHours overtime{};
  AccountHours balance{};  // at the day's end, its bookings included; 0 after today
  std::vector<AppliedBooking> bookings;
};

// A working day without a stored day, and the target it owes.
struct MissingDay {
  CalendarDate date;
  AccountHours target;
};

// The first day of a stretch of days on which the balance lies outside a limit.
struct LimitExcursion {
  CalendarDate date;
  LimitSide side = LimitSide::kAbove;
  AccountHours balance{};  // at that day's end
};

class Account {
 public:
  Account(StoredDays days, const BookingFile& bookings, ParameterHistory history,
          ParameterRecord today, VacationLapse lapse, CalendarDate todayDate,
          AccountCalendar calendar = {});

  // The first day of the account: konto_beginn, or the first day with a counted day or a
  // booking, the day after for a balance carried in; nothing for an empty account.
  std::optional<CalendarDate> Begin() const { return begin_; }
  AccountHours BalanceAtEndOf(const CalendarDate& date) const;
  AccountPeriod Period(const CalendarDate& first, const CalendarDate& last) const;
  AccountPeriod Year(int year) const { return Period({year, 1, 1}, {year, 12, 31}); }
  AccountVacation Vacation(int year) const;
  // Every day of a month, with the bookings of each day.
  std::vector<AccountDayLine> DaysOfMonth(int year, int month) const;
  // The days in [first, last] on which the balance goes outside a limit, having been within
  // it (or the account's first day already outside).
  std::vector<LimitExcursion> LimitExcursions(const CalendarDate& first,
                                              const CalendarDate& last) const;
  // The working days in [first, last] that owe their target without a stored day.
  std::vector<MissingDay> MissingDaysBetween(const CalendarDate& first,
                                             const CalendarDate& last) const;
  // Whether the year holds a counted day or a booking.
  bool HasAnything(int year) const;
  // Whether the year holds a counted day or a vacation day: a year whose vacation the
  // account knows, so that its Rest is carried into the next. A booking alone (an opening
  // balance carried in on 31 December) says nothing of the year's vacation.
  bool HasStoredDays(int year) const;

  const StoredDays& Days() const { return days_; }
  const ParameterHistory& History() const { return history_; }
  const ParameterRecord& Today() const { return today_; }
  const VacationLapse& Lapse() const { return lapse_; }
  const AccountCalendar& Calendar() const { return calendar_; }
  const CalendarDate& TodayDate() const { return todayDate_; }

 private:
  // A change of the balance, in the order the account applies them.
  struct Step {
    CalendarDate date;
    AccountHours change;
    AccountHours balanceAfter;
    int booking = -1;  // index into applied_, -1 for a day's overtime
  };

  StoredDays days_;
  ParameterHistory history_;
  ParameterRecord today_;
  VacationLapse lapse_;
  CalendarDate todayDate_;
  AccountCalendar calendar_;
  std::optional<CalendarDate> begin_;
  std::vector<MissingDay> missing_;  // in date order
  std::vector<Step> steps_;
  std::vector<AppliedBooking> applied_;

  // Whether a stored day counts: taken, from the account's first day, not after today.
  bool Counts(const AccountDay& day) const;
  std::vector<MissingDay> FindMissingDays() const;
  const MissingDay* MissingOn(const CalendarDate& date) const;
  AccountVacation VacationFrom(int year, double carried) const;
  double VacationTaken(const CalendarDate& first, const CalendarDate& last) const;
};

}  // namespace horalis
