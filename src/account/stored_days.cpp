#include "account/stored_days.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "account/today_target.h"
#include "common/clock_time.h"
#include "common/file_services.h"
#include "common/io_error.h"
#include "core/day_figures.h"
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

// What the account takes of a day whose password it takes: the hours and the overtime,
// and, where the hours are the time between its times, those times and the breaks.
void TakeFigures(const DayRecord& record, const DayFigures& figures, AccountDay& day) {
  day.worked = AccountHours::Of(figures.hours);
  day.overtime = AccountHours::Of(figures.overtime);
  if (!figures.hoursFromTimes) return;
  const std::optional<int> arrival = ClockMinute(record.Text(day_field::kArriveTime));
  const std::optional<int> leave = ClockMinute(record.Text(day_field::kLeaveTime));
  if (!arrival || !leave || *leave <= *arrival) return;
  day.arrival = arrival;
  day.leave = leave;
  day.lunchBreak = figures.lunchBreak;
  day.coffeeBreak = figures.coffeeBreak;
  day.breaks = figures.breaks;
}

// The slots of days 1-31 of a month file read in one go: the account reads every month
// file there is, so it reads each with a single read.
void ReadMonth(const std::string& name, std::string_view bytes, const ParameterHistory& history,
               const ParameterRecord& today, std::vector<AccountDay>& days) {
  const int year = std::stoi(name.substr(0, 4));
  const int month = std::stoi(name.substr(5, 2));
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
      // The account evaluates under the parameters of the day, the overview under today's.
      if (taken) TakeFigures(slot.record, EvaluateDayFigures(slot.record, *ofDay), day);
      if (SavedUnderPassword(slot.record, today)) {
        const DayFigures overview = EvaluateDayFigures(slot.record, today);
        day.overviewWorked = AccountHours::Of(overview.hours);
        day.overviewOvertime = AccountHours::Of(overview.overtime);
      }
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
