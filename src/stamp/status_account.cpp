/*
 * Reads the working-time account for status and reduces it to a balance and a list of what could
 * not be read. Damaged entries and month files do not stop the reading: they become lines in
 * notRead, which StampStatus prints as messages beside its output.
 */
#include "stamp/status_account.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "account/account_reading.h"
#include "account/settings_file.h"
#include "account/text_file.h"
#include "common/numbers.h"

namespace horalis {
namespace {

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
  // The caller tells this from an account without a balance: accountFiles stays false only here.
  if (!HasAccountFiles()) return std::nullopt;
  // Without a history the parameters in force hold for every day, as the account screen
  // would begin it; status writes no file, so it is not begun here.
  const SettingsFile settings = ReadSettingsFile();
  // The account is read up to `today`, even when the day asked for is an earlier one.
  const AccountReading read =
      ReadAccountAsItStands(parameters, settings, ReadHolidaySetting(settings).region, today);
  StatusAccount status;
  NoteDamaged(read.historyDamaged, "Eintrag", "nicht gezählt", status.notRead);
  NoteDamaged(read.bookingsDamaged, "Zeile", "nicht gezählt", status.notRead);
  NoteDamaged(settings.Damaged(), "Zeile", "nicht beachtet", status.notRead);
  for (const std::string& month : read.account.Days().unreadable)
    status.notRead.push_back("Die Monatsdatei " + month +
                             " ist nicht lesbar; sie fehlt im Arbeitszeitkonto.");
  // CollectStatusFacts passes the day before the one shown, so for 06.03.1995 the balance is that
  // of 05.03.1995 and leaves out the shown day's own hours.
  if (read.account.Begin()) status.balance = read.account.BalanceAtEndOf(before);
  return status;
}

}  // namespace horalis
