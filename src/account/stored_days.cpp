#include "account/stored_days.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "account/today_target.h"
#include "common/file_services.h"
#include "common/io_error.h"
#include "core/day_status.h"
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

// The times and breaks of a day whose status counts the hours between its times.
void NoteTimesWorked(const DayRecord& record, const ParameterRecord& parameters, AccountDay& day) {
  const DayStatus* status = FindDayStatus(record.Text(day_field::kStatus));
  if (status == nullptr || record.Text(day_field::kOvertimeText) != std::string(5, ' ')) return;
  if (status->counting != Counting::kWorked && status->counting != Counting::kWeekend &&
      status->counting != Counting::kHalfVacation)
    return;
  const std::optional<int> arrival = ClockMinute(record.Text(day_field::kArriveTime));
  const std::optional<int> leave = ClockMinute(record.Text(day_field::kLeaveTime));
  if (!arrival || !leave || *leave <= *arrival) return;
  day.arrival = arrival;
  day.leave = leave;
  day.breaks = (status->lunchDeducted ? HourValue(parameters[ParameterSlot::lunchBreak]) : 0.0) +
               (status->coffeeDeducted ? HourValue(parameters[ParameterSlot::coffeeBreak]) : 0.0);
}

// The slots of days 1-31 of a month file read in one go: the account reads every month
// file there is, so it reads each with a single read.
void ReadMonth(const std::string& name, std::string_view bytes, const ParameterHistory& history,
               const ParameterRecord& today, std::vector<AccountDay>& days) {
  const int year = std::stoi(name.substr(0, 4));
  const int month = std::stoi(name.substr(5, 2));
  ParameterRecord scratch;
  for (int slotDay = 1; slotDay <= kLastDaySlot; ++slotDay) {
    const CalendarDate date{year, month, slotDay};
    if (!IsValidDate(date)) continue;
    MonthSlot slot;
    slot.day = slotDay;
    std::memcpy(slot.record.bytes.data(),
                bytes.data() + static_cast<std::size_t>(slotDay) * kDayRecordBytes,
                kDayRecordBytes);
    slot.content = ContentOf(slot.record);
    const ParameterRecord* ofDay = history.InForceOn(date);
    if (ofDay == nullptr) ofDay = &today;
    const std::string password = slot.record.Text(day_field::kPassword);
    const bool taken = AccountTakesPassword(password, *ofDay, today);
    AccountDay day;
    day.date = date;
    if (const std::optional<VacationEntry> vacation = VacationEntryOf(month, slot);
        vacation && taken)
      day.vacationDays = vacation->days;
    if (slot.content == SlotContent::kDay) {
      day.saved = true;
      day.status = slot.record.Text(day_field::kStatus);
      day.counted = taken;
      if (taken) NoteTimesWorked(slot.record, *ofDay, day);
      const Evaluated account = Evaluate(slot.record, *ofDay, taken, scratch);
      day.worked = account.worked;
      day.overtime = account.overtime;
      const Evaluated overview =
          Evaluate(slot.record, today, password == today[ParameterSlot::currentPassword], scratch);
      day.overviewWorked = overview.worked;
      day.overviewOvertime = overview.overtime;
    }
    if (day.saved || day.vacationDays != 0) days.push_back(day);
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
    const MonthFileAccess access = ReportFileAccess(name);
    if (access == MonthFileAccess::kMissing) continue;
    // A file cut short before day 31 is left out whole, like one that cannot be read.
    constexpr std::size_t kBytesRead = (kLastDaySlot + 1) * kDayRecordBytes;
    const std::string bytes =
        access == MonthFileAccess::kReadable ? ReadFileStart(name, kBytesRead) : std::string();
    if (bytes.size() < kBytesRead) {
      stored.unreadable.push_back(name);
      continue;
    }
    ReadMonth(name, bytes, history, today, stored.days);
  }
  return stored;
}

}  // namespace horalis
