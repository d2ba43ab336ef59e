#include "account/stored_days.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>

#include "common/io_error.h"
#include "core/evaluate_day.h"
#include "core/month_file.h"
#include "core/month_reader.h"
#include "core/vacation.h"

namespace horalis {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// "1995.03": the months the account looks at.
bool IsMonthFileName(std::string_view name) {
  if (name.size() != 7 || name[4] != '.') return false;
  for (const std::size_t n : {0U, 1U, 2U, 3U, 5U, 6U})
    if (!IsDigit(name[n])) return false;
  const int month = (name[5] - '0') * 10 + (name[6] - '0');
  return month >= 1 && month <= 12 && name.substr(0, 4) != "0000";
}

std::vector<std::string> MonthFileNames() {
  DIR* directory = ::opendir(".");
  if (directory == nullptr) throw IoError("Lesen", ".", errno);
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(directory)) {
    if (IsMonthFileName(entry->d_name)) names.emplace_back(entry->d_name);
  }
  ::closedir(directory);
  std::sort(names.begin(), names.end());
  return names;
}

// The day evaluated under `parameters`, taking the day's password as theirs when
// `passwordTaken`; the worked hours and the overtime.
struct Evaluated {
  double worked = 0;
  double overtime = 0;
};
Evaluated Evaluate(const DayRecord& stored, const ParameterRecord& parameters, bool passwordTaken,
                   ParameterRecord& scratch) {
  if (!passwordTaken) return {};
  DayRecord day = stored;
  Totals totals;
  const std::string password = day.Text(day_field::kPassword);
  if (password == parameters[ParameterSlot::currentPassword]) {
    EvaluateDay(day, parameters, totals);
  } else {
    scratch = parameters;
    scratch[ParameterSlot::currentPassword] = password;
    EvaluateDay(day, scratch, totals);
  }
  return {totals.totalHours, totals.totalOvertime};
}

void ReadMonth(const std::string& name, const ParameterHistory& history,
               const ParameterRecord& today, std::vector<AccountDay>& days) {
  const int year = std::stoi(name.substr(0, 4));
  const int month = std::stoi(name.substr(5, 2));
  MonthReader reader(name, today, Evaluation::kNone);
  Totals unused;
  ParameterRecord scratch;
  while (!reader.AtEnd()) {
    const MonthSlot slot = reader.Next(unused);
    const CalendarDate date{year, month, slot.day};
    if (!IsValidDate(date)) continue;
    const ParameterRecord* ofDay = history.InForceOn(date);
    if (ofDay == nullptr) ofDay = &today;
    const std::string password = slot.record.Text(day_field::kPassword);
    const bool taken = AccountTakesPassword(password, *ofDay, today);
    AccountDay day{.date = date};
    if (const std::optional<VacationEntry> vacation = VacationEntryOf(month, slot);
        vacation && taken)
      day.vacationDays = vacation->days;
    if (slot.content == SlotContent::kDay) {
      day.counted = taken;
      const Evaluated account = Evaluate(slot.record, *ofDay, taken, scratch);
      day.worked = account.worked;
      day.overtime = account.overtime;
      const Evaluated overview =
          Evaluate(slot.record, today, password == today[ParameterSlot::currentPassword], scratch);
      day.overviewWorked = overview.worked;
      day.overviewOvertime = overview.overtime;
    }
    if (day.counted || day.vacationDays != 0 || day.overviewWorked != 0 ||
        day.overviewOvertime != 0)
      days.push_back(day);
  }
}

}  // namespace

bool AccountTakesPassword(std::string_view password, const ParameterRecord& ofDay,
                          const ParameterRecord& today) {
  return password == ofDay[ParameterSlot::currentPassword] ||
         password == today[ParameterSlot::currentPassword];
}

StoredDays ReadStoredDays(const ParameterHistory& history, const ParameterRecord& today) {
  StoredDays stored;
  for (const std::string& name : MonthFileNames()) {
    const MonthFileAccess access = YearMonthAccess(name);
    if (access == MonthFileAccess::kUnreadable) stored.unreadable.push_back(name);
    if (access != MonthFileAccess::kReadable) continue;
    ReadMonth(name, history, today, stored.days);
  }
  return stored;
}

}  // namespace horalis
