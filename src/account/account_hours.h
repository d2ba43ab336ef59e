// Hours as the account adds them up: whole units, so that thirty days of 0.1 hour are 3
// hours exactly and a cap at 3 hours then cuts nothing.
//
// The unit is 1/3000 hour (1.2 seconds), the largest that holds both kinds of figure the
// account takes in exactly: a day's hours and overtime are whole minutes (1/60 hour, minute-
// exact), tenths (six-minute steps, typed overtime) or hundredths (the hour settings), and
// a booking has up to three places (1/1000 hour). Minutes cannot hold a booking of 0.001
// hour, thousandths cannot hold a minute (0.01666...); either would change the figures
// shown.
#pragma once

#include <cmath>
#include <compare>

#include "common/numbers.h"

namespace horalis {

// The places the account's hours are shown with: on its pages, the printout and the export.
inline constexpr int kAccountHourDecimals = 3;

class AccountHours {
 public:
  static constexpr long kUnitsPerHour = 3000;

  constexpr AccountHours() = default;
  static constexpr AccountHours FromUnits(long units) { return AccountHours(units); }
  // The hours of a figure that is a whole number of units but comes as a double (the day's
  // evaluation, a booking's hours): the nearest unit, which drops the binary residue.
  static AccountHours Of(double hours) {
    return AccountHours(std::lround(hours * static_cast<double>(kUnitsPerHour)));
  }

  constexpr long Units() const { return units_; }
  // The hours for showing: the double nearest the exact figure.
  constexpr double Hours() const {
    return static_cast<double>(units_) / static_cast<double>(kUnitsPerHour);
  }

  // Whether the figure is shown as 0 ("0.000"): what shows as no hours is none.
  bool ShowsAsZero() const { return horalis::ShowsAsZero(Hours(), kAccountHourDecimals); }

  constexpr AccountHours operator-() const { return AccountHours(-units_); }
  constexpr AccountHours& operator+=(AccountHours other) {
    units_ += other.units_;
    return *this;
  }
  constexpr AccountHours& operator-=(AccountHours other) {
    units_ -= other.units_;
    return *this;
  }
  friend constexpr AccountHours operator+(AccountHours a, AccountHours b) { return a += b; }
  friend constexpr AccountHours operator-(AccountHours a, AccountHours b) { return a -= b; }
  friend constexpr bool operator==(AccountHours, AccountHours) = default;
  friend constexpr std::strong_ordering operator<=>(AccountHours a, AccountHours b) {
    return a.units_ <=> b.units_;
  }

 private:
  explicit constexpr AccountHours(long units) : units_(units) {}
  long units_ = 0;
};

}  // namespace horalis
