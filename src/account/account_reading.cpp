/*
 * Gathers the account's files into one Account, together with the problems met on the way, and
 * writes nothing. The history comes first because the stored days are read with it; Account then
 * takes over both.
 */
#include "account/account_reading.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "account/booking_file.h"
#include "account/parameter_history.h"
#include "account/stored_days.h"

namespace horalis {

bool HasAccountFiles() {
  constexpr std::string_view kNames[] = {kParameterHistoryFileName, kBookingFileName,
                                         kSettingsFileName};
  // Stops at the first name found, so a later file is looked at only when the earlier ones are
  // absent.
  return std::any_of(std::begin(kNames), std::end(kNames), AccountFileExists);
}

AccountReading ReadAccountAsItStands(const ParameterRecord& inForce, const SettingsFile& settings,
                                     const std::optional<HolidayRegion>& region,
                                     const CalendarDate& today) {
  std::optional<ParameterHistory> read = ReadParameterHistory();
  ParameterHistory history = read ? std::move(*read) : ParameterHistory::Starting(inForce);
  const BookingFile bookings = ReadBookingFile();
  VacationLapse lapse = ReadVacationLapse(settings);
  AccountCalendarSetting calendar = ReadAccountCalendar(settings);
  // The caller's region replaces whatever the settings gave.
  calendar.calendar.region = region;
  // Copied now, because the history is moved into the Account below.
  std::vector<DamagedLine> historyDamaged = history.Damaged();
  StoredDays days = ReadStoredDays(history, inForce);
  // Braces evaluate from left to right: Account is built from lapse and calendar before their
  // contents are moved out.
  return {Account(std::move(days), bookings, std::move(history), inForce, lapse, today,
                  calendar.calendar),
          std::move(historyDamaged), bookings.Damaged(), std::move(lapse),
          std::move(calendar.problems)};
}

}  // namespace horalis
