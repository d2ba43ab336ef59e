#include "account_history.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "account/account_calendar.h"
#include "account/booking_file.h"
#include "account/parameter_history.h"
#include "account/settings_file.h"
#include "account/text_file.h"
#include "core/parameter_file.h"
#include "core/parameter_record.h"
#include "support/month_file_fixture.h"

namespace horalis::bench {
namespace {

std::string TwoDigits(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

// A record of the history and the day the parameter screen stored it.
struct Era {
  CalendarDate effective;
  ParameterRecord record;
};

// Five records over the years: a shorter week, the six-minute method and a password of
// its own for a decade, longer days, then a shorter lunch break and more vacation.
std::vector<Era> Eras() {
  std::vector<Era> eras;
  ParameterRecord record = DefaultParameters();
  eras.push_back({kHistoryBegin, record});
  record[ParameterSlot::hoursPerDay] = "7.70";
  record[ParameterSlot::vacationEntitlement] = "028";
  eras.push_back({{1991, 4, 1}, record});
  record[ParameterSlot::calculationMethod] = "2";
  record[ParameterSlot::currentPassword] = "older";
  eras.push_back({{1999, 1, 1}, record});
  record[ParameterSlot::hoursPerDay] = "8.00";
  record[ParameterSlot::vacationEntitlement] = "030";
  record[ParameterSlot::currentPassword] = DefaultParameters()[ParameterSlot::currentPassword];
  eras.push_back({{2008, 10, 1}, record});
  record[ParameterSlot::calculationMethod] = "1";
  record[ParameterSlot::lunchBreak] = "0.50";
  record[ParameterSlot::vacationEntitlement] = "032";
  eras.push_back({{2017, 1, 1}, record});
  return eras;
}

// The parameter file as a first start leaves it, then each change stored as the parameter
// screen stores it on its day: the history grows by one entry each time.
void WriteParameters(const std::vector<Era>& eras) {
  WriteParameterFile(eras.front().record);
  for (std::size_t n = 1; n < eras.size(); ++n)
    StoreParameters(eras[n - 1].record, eras[n].record, eras[n].effective);
}

const std::string& PasswordOn(const std::vector<Era>& eras, const CalendarDate& date) {
  const Era* inForce = &eras.front();
  for (const Era& era : eras)
    if (era.effective <= date) inForce = &era;
  return inForce->record[ParameterSlot::currentPassword];
}

// The `count` first weekdays of the month before the account's day (2 to 22 of them):
// mostly normal days at varied times, a vacation day, a sick day, now and then a half
// day of vacation, a public holiday and a Saturday worked; remarks on some days.
std::vector<testing::StoredDay> MonthDays(int year, int month, int count,
                                          const std::vector<Era>& eras) {
  std::vector<testing::StoredDay> days;
  int weekdays = 0;  // stored so far
  for (int day = 1; day <= DaysInMonth(year, month) && weekdays < count; ++day) {
    const CalendarDate date{year, month, day};
    if (date >= kAccountToday) break;
    std::string status;
    if (Weekday(date) <= 5) {
      ++weekdays;
      status = "0";
      if (weekdays == 2) status = "1";                             // vacation
      if (weekdays == 4) status = "3";                             // sick
      if (weekdays == 6 && month % 3 == 0) status = "2";           // half a day of vacation
      if (weekdays == 9 && (year + month) % 5 == 0) status = "B";  // public holiday
    } else if (Weekday(date) == 6 && (year + month) % 4 == 0) {
      status = "7";  // a Saturday worked
    } else {
      continue;
    }
    testing::StoredDay stored =
        testing::Worked(day, "0" + std::to_string(7 + day % 2) + ":" + TwoDigits((day * 7) % 60),
                        std::to_string(15 + day % 3) + ":" + TwoDigits((day * 13) % 60), status);
    if (day % 3 == 0)
      stored.remarks = {"BESPRECHUNG PROJEKT " + TwoDigits(day), "ANGEBOT VERSCHICKT"};
    stored.password = PasswordOn(eras, date);
    days.push_back(std::move(stored));
  }
  return days;
}

std::string BookingText(const Booking& booking) {
  const std::optional<std::string> line = BookingLine(booking);
  if (!line) throw std::logic_error("no booking line for " + booking.text);
  return *line;
}

// An opening balance, each year a correction and a payout, every second year a cap: 101
// bookings, in date order as the account screen adds them, under a comment.
int WriteBookings() {
  std::vector<std::string> lines = {"# Buchungen des Arbeitszeitkontos", ""};
  int bookings = 0;
  const auto add = [&](const Booking& booking) {
    lines.push_back(BookingText(booking));
    ++bookings;
  };
  add({{kFirstAccountYear, 1, 1}, BookingKind::kCarryIn, 12.5, "Übertrag aus der alten Kartei"});
  for (int year = kFirstAccountYear; year <= kLastAccountYear; ++year) {
    add({{year, 6, 30},
         BookingKind::kCorrection,
         year % 2 == 0 ? 1.25 : -0.75,
         "Korrektur Halbjahr"});
    add({{year, 11, 30},
         BookingKind::kPayout,
         8.0 + year % 5,
         "Auszahlung mit dem Novembergehalt"});
    if (year % 2 == 0)
      add({{year, 12, 31}, BookingKind::kCap, 40.0, "Kappung laut Betriebsvereinbarung"});
  }
  const std::string content = JoinLines(lines);
  ChangeTextFile(kBookingFileName, [&](const std::string&) { return std::optional(content); });
  return bookings;
}

}  // namespace

AccountHistoryCounts WriteAccountHistory() {
  const std::vector<Era> eras = Eras();
  WriteParameters(eras);
  AccountHistoryCounts counts;
  counts.historyEntries = static_cast<int>(eras.size());
  for (int year = kFirstAccountYear; year <= kLastAccountYear; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const int index = (year - kFirstAccountYear) * 12 + month - 1;
      const std::vector<testing::StoredDay> days =
          MonthDays(year, month, 2 + (index * 8) % 21, eras);
      testing::WriteMonthFile(std::to_string(year) + "." + TwoDigits(month), days);
      ++counts.monthFiles;
      counts.storedDays += static_cast<int>(days.size());
    }
  }
  counts.bookings = WriteBookings();
  WriteSetting(kVacationLapseKey, "31.03.");
  // The calendar's target needs the holidays; the limits make the account look at every
  // day's balance.
  WriteSetting(kStateKey, "BY");
  WriteSetting(kPlusLimitKey, "40");
  WriteSetting(kMinusLimitKey, "20");
  return counts;
}

}  // namespace horalis::bench
