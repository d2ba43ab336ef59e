// The working-time account: the overtime of every counted day, each under the parameters
// of its own day, and the bookings, added up day by day into a running balance over the
// years; and the vacation of each year with what is carried over and what lapses.
//
// A booking counts at the end of its day, after that day's overtime, in file order. The
// balance at the end of a day is the overtime of every counted day up to it and the
// bookings up to it.
#pragma once

#include <array>
#include <optional>
#include <vector>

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
  AccountHours worked{};    // the hours of its counted days
  AccountHours overtime{};  // the sum of their overtime
  AccountHours bookings{};  // what UEBERTRAG, KORREKTUR and AUSZAHLUNG did
  AccountHours expired{};   // what a KAPPUNG cut, 0 or negative
  AccountHours balance{};   // at the month's end
  bool anything = false;    // a counted day or a booking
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
  double entitlement = 0;             // Anspruch: "Urlaubstage" in force on 1 January
  double carried = 0;                 // Übertrag: the Rest of the year before, or "Alter Urlaub"
  std::optional<CalendarDate> lapse;  // when what is carried over lapses
  double taken = 0;                   // genommen
  double expired = 0;  // verfallen: carried over, not taken by the lapse, once it is past
  double Rest() const { return entitlement + carried - taken - expired; }
};

class Account {
 public:
  Account(StoredDays days, const BookingFile& bookings, ParameterHistory history,
          ParameterRecord today, VacationLapse lapse, CalendarDate todayDate);

  // The first day with a counted day or a booking; nothing for an empty account.
  std::optional<CalendarDate> Begin() const;
  AccountHours BalanceAtEndOf(const CalendarDate& date) const;
  AccountPeriod Period(const CalendarDate& first, const CalendarDate& last) const;
  AccountPeriod Year(int year) const { return Period({year, 1, 1}, {year, 12, 31}); }
  AccountVacation Vacation(int year) const;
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
  std::vector<Step> steps_;
  std::vector<AppliedBooking> applied_;

  AccountVacation VacationFrom(int year, double carried) const;
  double VacationTaken(const CalendarDate& first, const CalendarDate& last) const;
};

}  // namespace horalis
