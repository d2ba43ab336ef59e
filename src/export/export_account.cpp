#include "export/export_account.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "account/account_reading.h"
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

// The settings' damaged lines and the lines whose value did not read, in line order.
std::vector<AccountLineNotRead> SettingsNotRead(const SettingsFile& settings,
                                                const VacationLapse& lapse,
                                                const CheckChoice& check,
                                                const std::vector<KeyedProblem>& calendar) {
  std::vector<AccountLineNotRead> damaged;
  NoteDamaged(settings.Damaged(), "Zeile", "nicht beachtet", damaged);
  std::vector<KeyedProblem> problems = check.problems;
  if (lapse.problem) problems.push_back({kVacationLapseKey, *lapse.problem});
  problems.insert(problems.end(), calendar.begin(), calendar.end());
  for (const KeyedProblem& problem : problems) {
    const AccountLineNotRead value = SettingNotRead(problem);
    auto place = damaged.begin();
    while (place != damaged.end() && place->line < value.line)
      ++place;
    damaged.insert(place, value);
  }
  return damaged;
}

// The days of a month as the account counts them, for the JSON.
std::vector<ExportAccountDay> DaysOf(const Account& account, int year, int month) {
  std::vector<ExportAccountDay> days;
  for (const AccountDayLine& line : account.DaysOfMonth(year, month)) {
    ExportAccountDay& day = days.emplace_back();
    day.date = line.date;
    if (line.stored != nullptr && line.stored->counted) day.status = line.stored->status;
    day.holiday = line.holiday;
    day.missing = line.missing;
    day.counted = line.counted;
    day.worked = line.worked;
    day.target = line.target;
    day.overtime = line.overtime;
    // After today the account has no balance yet; its 0 there would read as one.
    if (line.date <= account.TodayDate()) day.balance = line.balance;
  }
  return days;
}

}  // namespace

AccountLineNotRead SettingNotRead(const KeyedProblem& problem) {
  const int line = problem.problem.line;
  return {std::string(kSettingsFileName), line,
          std::string(kSettingsFileName) + " Zeile " + FormatInteger(line) +
              " nicht lesbar, es gilt " + std::string(problem.key) + "=" +
              problem.problem.defaultText};
}

std::optional<ExportAccount> CollectAccount(const ExportPeriod& period,
                                            const ParameterRecord& parameters,
                                            const CalendarDate& today, const SettingsFile& settings,
                                            const CheckChoice& check) {
  if (!HasAccountFiles()) return std::nullopt;
  // The history the parameter screen would begin with; the export writes no file.
  const AccountReading read = ReadAccountAsItStands(parameters, settings, check.region, today);
  const Account& account = read.account;

  ExportAccount exported;
  NoteDamaged(read.historyDamaged, "Eintrag", "nicht gezählt", exported.damaged);
  NoteDamaged(read.bookingsDamaged, "Zeile", "nicht gezählt", exported.damaged);
  for (AccountLineNotRead& line :
       SettingsNotRead(settings, read.lapse, check, read.calendarProblems))
    exported.damaged.push_back(std::move(line));
  exported.unreadableMonths = account.Days().unreadable;
  const CalendarDate first = FirstDayOf(period);
  const CalendarDate last = LastDayOf(period);
  exported.period = account.Period(first, last);
  if (!period.IsYear()) exported.days = DaysOf(account, first.year, first.month);
  exported.findings = CheckPeriod(account, check, first, last);
  exported.notChecked = NotChecked(check.check);
  exported.vacation = account.Vacation(first.year);
  return exported;
}

}  // namespace horalis
