#include "stamp/status_account.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "account/account.h"
#include "account/account_calendar.h"
#include "account/booking_file.h"
#include "account/parameter_history.h"
#include "account/settings_file.h"
#include "account/stored_days.h"
#include "account/text_file.h"
#include "common/numbers.h"

namespace horalis {
namespace {

bool AccountFilesThere() {
  constexpr std::string_view kNames[] = {kParameterHistoryFileName, kBookingFileName,
                                         kSettingsFileName};
  return std::any_of(std::begin(kNames), std::end(kNames), AccountFileExists);
}

void NoteDamaged(const std::vector<DamagedLine>& lines, std::string_view place,
                 std::string_view outcome, std::vector<std::string>& notRead) {
  for (const DamagedLine& line : lines) {
    notRead.push_back(line.file + " " + std::string(place) + " " + FormatInteger(line.number) +
                      " nicht lesbar, " + std::string(outcome));
  }
}

}  // namespace

std::optional<StatusAccount> ReadStatusAccount(const ParameterRecord& parameters,
                                               const CalendarDate& today,
                                               const CalendarDate& before) {
  if (!AccountFilesThere()) return std::nullopt;
  // Without a history the parameters in force hold for every day, as the account screen
  // would begin it; status writes no file, so it is not begun here.
  std::optional<ParameterHistory> read = ReadParameterHistory();
  ParameterHistory history = read ? std::move(*read) : ParameterHistory::Starting(parameters);
  const BookingFile bookings = ReadBookingFile();
  const SettingsFile settings = ReadSettingsFile();
  const VacationLapse lapse = ReadVacationLapse(settings);
  AccountCalendarSetting calendar = ReadAccountCalendar(settings);
  calendar.calendar.region = ReadHolidaySetting(settings).region;

  StatusAccount status;
  NoteDamaged(history.Damaged(), "Eintrag", "nicht gezählt", status.notRead);
  NoteDamaged(bookings.Damaged(), "Zeile", "nicht gezählt", status.notRead);
  NoteDamaged(settings.Damaged(), "Zeile", "nicht beachtet", status.notRead);
  StoredDays days = ReadStoredDays(history, parameters);
  for (const std::string& month : days.unreadable)
    status.notRead.push_back("Die Monatsdatei " + month +
                             " ist nicht lesbar; sie fehlt im Arbeitszeitkonto.");
  const Account account(std::move(days), bookings, std::move(history), parameters, lapse, today,
                        calendar.calendar);
  if (account.Begin()) status.balance = account.BalanceAtEndOf(before);
  return status;
}

}  // namespace horalis
