#include "export/account_json.h"

#include <vector>

#include "common/numbers.h"
#include "export/export_format.h"
#include "export/json_format.h"

namespace horalis {
namespace {

std::string Hours(double value) {
  return FormatFixed(value, 0, kHourDecimals);
}

std::string Hours(AccountHours value) {
  return Hours(value.Hours());
}

std::string Days(double value) {
  return FormatFixed(value, 0, kVacationDecimals);
}

std::string MonthJson(const AccountMonth& month) {
  return "{\"month\": " + JsonString(IsoMonthText(month.year, month.month)) +
         ", \"target\": " + Hours(month.Target()) + ", \"worked\": " + Hours(month.worked) +
         ", \"overtime\": " + Hours(month.overtime) + ", \"bookings\": " + Hours(month.bookings) +
         ", \"expired\": " + Hours(month.expired) + ", \"balance\": " + Hours(month.balance) +
         ", \"missingDays\": " + FormatInteger(month.missingDays) +
         ", \"missingTarget\": " + Hours(month.missingTarget) + "}";
}

std::string Flag(bool value) {
  return value ? "true" : "false";
}

std::string DayJson(const ExportAccountDay& day) {
  return "{\"date\": " + JsonString(IsoText(day.date)) +
         ", \"status\": " + JsonStringOrNull(day.status) +
         ", \"holiday\": " + JsonStringOrNull(day.holiday) + ", \"missing\": " + Flag(day.missing) +
         ", \"counted\": " + Flag(day.counted) + ", \"worked\": " + Hours(day.worked) +
         ", \"target\": " + Hours(day.target) + ", \"overtime\": " + Hours(day.overtime) +
         ", \"balance\": " + (day.balance ? Hours(*day.balance) : std::string("null")) + "}";
}

std::string BookingJson(const AppliedBooking& applied) {
  const Booking& booking = applied.booking;
  std::string json = "{\"date\": " + JsonString(IsoText(booking.date)) +
                     ", \"kind\": " + JsonString(KindName(booking.kind)) +
                     ", \"hours\": " + Hours(applied.applied);
  // What a cap cut depends on the balance; the limit it was given is the booking's figure.
  if (booking.kind == BookingKind::kCap) json += ", \"limit\": " + Hours(booking.hours);
  return json + ", \"text\": " + JsonString(booking.text) + "}";
}

std::string VacationJson(const AccountVacation& vacation) {
  return "{\"year\": " + FormatInteger(vacation.year) +
         ", \"entitlement\": " + Days(vacation.entitlement) +
         ", \"carried\": " + Days(vacation.carried) +
         ", \"carriedFromParameters\": " + (vacation.carriedFromParameters ? "true" : "false") +
         ", \"lapse\": " +
         (vacation.lapse ? JsonString(IsoText(*vacation.lapse)) : std::string("null")) +
         ", \"taken\": " + Days(vacation.taken) + ", \"expired\": " + Days(vacation.expired) +
         ", \"rest\": " + Days(vacation.Rest()) + "}";
}

}  // namespace

std::string AccountJson(const ExportAccount& account) {
  const AccountPeriod& period = account.period;
  std::vector<std::string> months;
  for (const AccountMonth& month : period.months)
    months.push_back(MonthJson(month));
  std::vector<std::string> days;
  for (const ExportAccountDay& day : account.days)
    days.push_back(DayJson(day));
  std::vector<std::string> bookings;
  for (const AppliedBooking& booking : period.bookings)
    bookings.push_back(BookingJson(booking));
  std::string damaged;
  for (const AccountLineNotRead& line : account.damaged) {
    damaged += (damaged.empty() ? "" : ", ") + std::string("{\"file\": ") + JsonString(line.file) +
               ", \"line\": " + FormatInteger(line.line) + "}";
  }
  // Only a month has its days, so that the year's output stays small.
  const std::string daysMember =
      account.days.empty() ? "" : ",\n    \"days\": " + JsonLines(days, 4);
  return "  \"account\": {\n    \"opening\": " + Hours(period.opening) +
         ",\n    \"months\": " + JsonLines(months, 4) + daysMember +
         ",\n    \"closing\": " + Hours(period.closing) +
         ",\n    \"bookings\": " + JsonLines(bookings, 4) +
         ",\n    \"vacation\": " + VacationJson(account.vacation) + ",\n    \"damaged\": [" +
         damaged + "],\n    \"unreadableMonths\": " + JsonStringList(account.unreadableMonths) +
         "\n  }";
}

}  // namespace horalis
