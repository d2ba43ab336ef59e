#include "export/export_account.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "account/booking_file.h"
#include "account/parameter_history.h"
#include "account/settings_file.h"
#include "account/stored_days.h"
#include "account/text_file.h"
#include "common/numbers.h"

namespace horalis {
namespace {

// What happens to a line that does not read: a booking or a history entry does not count,
// a settings line is not heeded.
void NoteDamaged(const std::vector<DamagedLine>& lines, std::string_view place,
                 std::string_view outcome, std::vector<AccountLineNotRead>& damaged) {
  for (const DamagedLine& line : lines) {
    damaged.push_back({line.file, line.number,
                       line.file + " " + std::string(place) + " " + FormatInteger(line.number) +
                           " nicht lesbar, " + std::string(outcome)});
  }
}

// The settings' damaged lines and the line whose value did not read, in line order.
std::vector<AccountLineNotRead> SettingsNotRead(const SettingsFile& settings,
                                                const VacationLapse& lapse) {
  std::vector<AccountLineNotRead> damaged;
  NoteDamaged(settings.Damaged(), "Zeile", "nicht beachtet", damaged);
  if (const std::optional<SettingProblem>& problem = lapse.problem) {
    AccountLineNotRead value{std::string(kSettingsFileName), problem->line,
                             std::string(kSettingsFileName) + " Zeile " +
                                 FormatInteger(problem->line) + " nicht lesbar, es gilt " +
                                 std::string(kVacationLapseKey) + "=" + problem->defaultText};
    auto place = damaged.begin();
    while (place != damaged.end() && place->line < value.line)
      ++place;
    damaged.insert(place, value);
  }
  return damaged;
}

}  // namespace

bool HasAccountFiles() {
  constexpr std::string_view kNames[] = {kParameterHistoryFileName, kBookingFileName,
                                         kSettingsFileName};
  return std::any_of(std::begin(kNames), std::end(kNames), AccountFileExists);
}

std::optional<ExportAccount> CollectAccount(const ExportPeriod& period,
                                            const ParameterRecord& parameters,
                                            const CalendarDate& today) {
  if (!HasAccountFiles()) return std::nullopt;
  // The history the parameter screen would begin with; the export writes no file.
  std::optional<ParameterHistory> read = ReadParameterHistory();
  ParameterHistory history = read ? std::move(*read) : ParameterHistory::Starting(parameters);
  const BookingFile bookings = ReadBookingFile();
  const SettingsFile settings = ReadSettingsFile();
  const VacationLapse lapse = ReadVacationLapse(settings);

  ExportAccount exported;
  NoteDamaged(history.Damaged(), "Eintrag", "nicht gezählt", exported.damaged);
  NoteDamaged(bookings.Damaged(), "Zeile", "nicht gezählt", exported.damaged);
  for (AccountLineNotRead& line : SettingsNotRead(settings, lapse))
    exported.damaged.push_back(std::move(line));

  StoredDays days = ReadStoredDays(history, parameters);
  exported.unreadableMonths = days.unreadable;
  const Account account(std::move(days), bookings, std::move(history), parameters, lapse, today);
  const int year = static_cast<int>(IntegerOrZero(period.year));
  exported.period = period.IsYear()
                        ? account.Year(year)
                        : account.Period({year, period.month, 1},
                                         {year, period.month, DaysInMonth(year, period.month)});
  exported.vacation = account.Vacation(year);
  return exported;
}

}  // namespace horalis
