#include "export/page_data.h"

#include <algorithm>
#include <utility>

#include "common/calendar_date.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "core/evaluate_day.h"
#include "core/month_reader.h"

namespace horalis {

int DaysBefore(int year, int month) {
  return OrdinalDay({year, month, 1}) - 1;
}

namespace {

constexpr int kSlotsPerMonth = 31;

// Every week the month touches, with the hours and overtime of its days (index day - 1).
std::vector<WeekSum> WeeksOf(int year, int month, const std::vector<CalendarCell>& cells,
                             const std::array<double, kSlotsPerMonth>& hours,
                             const std::array<double, kSlotsPerMonth>& overtime) {
  std::vector<WeekSum> weeks;
  for (const CalendarCell& cell : cells) {
    if (!cell.realDate) continue;
    if (weeks.empty() || cell.weekday == 0) {
      weeks.push_back({IsoWeek({year, month, cell.day}), cell.day, cell.day, 0, 0});
    }
    WeekSum& week = weeks.back();
    week.lastDay = cell.day;
    week.hours += hours[static_cast<std::size_t>(cell.day - 1)];
    week.overtime += overtime[static_cast<std::size_t>(cell.day - 1)];
  }
  return weeks;
}

std::string Utf8Trimmed(std::string_view cp437) {
  std::string text = Cp437ToUtf8(cp437);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Every slot of the months, each named by its date; a slot beyond its month's end, which
// has none, by its slot and month file.
std::vector<CalendarCell> EmptyCells(const ExportPeriod& period, int year, int firstMonth,
                                     int lastMonth) {
  std::vector<CalendarCell> cells;
  for (int month = firstMonth; month <= lastMonth; ++month) {
    for (int day = 1; day <= kSlotsPerMonth; ++day) {
      CalendarCell cell;
      cell.month = month;
      cell.day = day;
      const CalendarDate date{year, month, day};
      cell.realDate = IsValidDate(date);
      if (cell.realDate) {
        cell.weekday = Weekday(date) - 1;
        cell.details.date = TwoDigits(day) + "." + TwoDigits(month) + "." + period.year;
      } else {
        cell.details.date = ImpossibleDayName(MonthFileOf(period, month), day);
      }
      cells.push_back(cell);
    }
  }
  return cells;
}

// What a slot shows in its cell.
void FillCell(const MonthSlot& slot, const ExportDay* row, const ParameterRecord& parameters,
              CalendarCell& cell) {
  if (slot.content == SlotContent::kEmptyDay) return;
  if (!slot.ownPassword) {
    // Nothing of a day or a note under another password is shown.
    cell.kind = CalendarKind::kForeignPassword;
    cell.details.foreignPassword = true;
    cell.details.note = kForeignPasswordNote;
    return;
  }
  const DayRecord& day = slot.record;
  const std::string status = day.Text(day_field::kStatus);
  if (slot.content == SlotContent::kNote) {
    cell.kind = CalendarKind::kNote;
    cell.details.status = Utf8Trimmed(status);
    cell.details.statusText = Utf8Trimmed(StatusLegend(status, parameters));
    for (std::size_t line = 0; line < kRemarkLines; ++line)
      cell.details.remarks[line] = Utf8Trimmed(day.Remark(line));
    return;
  }
  if (row != nullptr) {
    // The cell's own name stays: a day beyond its month's end has no date in its row.
    std::string name = std::move(cell.details.date);
    cell.details = *row;
    cell.details.date = std::move(name);
  }
  const DayStatus* const dayStatus = FindDayStatus(status);
  cell.kind = dayStatus == nullptr ? CalendarKind::kUnknownStatus : KindOfStatus(*dayStatus);
}

}  // namespace

CalendarKind KindOfStatus(const DayStatus& status) {
  if (status.vacationDays == 1) return CalendarKind::kVacation;
  if (status.vacationDays > 0) return CalendarKind::kHalfVacation;
  if (status.sick) return CalendarKind::kSick;
  if (status.saturday) return CalendarKind::kSaturday;
  if (status.sunday) return CalendarKind::kSunday;
  if (status.counting == Counting::kNothing) return CalendarKind::kDirectOvertime;
  if (status.counting == Counting::kTarget) return CalendarKind::kHoliday;
  return CalendarKind::kWorked;
}

PageData CollectPage(const ExportPeriod& period, const ParameterRecord& parameters) {
  PageData page;
  page.year = static_cast<int>(IntegerOrZero(period.year));
  page.month = period.month;
  page.dailyTarget = HourValue(parameters[ParameterSlot::hoursPerDay]);
  page.parameters = {page.dailyTarget, HourValue(parameters[ParameterSlot::lunchBreak]),
                     HourValue(parameters[ParameterSlot::coffeeBreak]),
                     parameters[ParameterSlot::calculationMethod] == "2"};
  for (std::size_t i = 0; i < kDayStatuses.size(); ++i) {
    page.statusTexts[i] =
        Cp437ToUtf8(LegendText(kDayStatuses[i], parameters[ParameterSlot::workBegin]));
  }
  const int firstMonth = period.IsYear() ? 1 : period.month;
  const int lastMonth = period.IsYear() ? 12 : period.month;
  page.cells = EmptyCells(period, page.year, firstMonth, lastMonth);

  std::vector<VacationEntry> vacation;
  double balance = 0;
  std::array<double, kSlotsPerMonth> dayHours{};  // of a month page's days
  std::array<double, kSlotsPerMonth> dayOvertime{};
  PeriodObserver observer;
  observer.onSlot = [&](int month, const MonthSlot& slot, const ExportDay* row) {
    CalendarCell& cell =
        page.cells[static_cast<std::size_t>((month - firstMonth) * kSlotsPerMonth + slot.day - 1)];
    FillCell(slot, row, parameters, cell);
    if (const auto entry = VacationEntryOf(month, slot)) vacation.push_back(*entry);
    if (row != nullptr && cell.realDate) page.rowWeekdays.push_back(cell.weekday);
    if (row == nullptr || row->foreignPassword) return;
    dayHours[static_cast<std::size_t>(slot.day - 1)] += row->hours;
    dayOvertime[static_cast<std::size_t>(slot.day - 1)] += row->overtime;
    balance += row->overtime;
    // A day beyond its month's end adds to the balance at the month's last day, never on
    // a day of the next month.
    const int day = std::min(slot.day, DaysInMonth(page.year, month));
    page.balance.push_back({DaysBefore(page.year, month) + day,
                            TwoDigits(day) + "." + TwoDigits(month) + "." + period.year, balance});
  };
  observer.onMonth = [&](int month, const Totals& totals) {
    MonthBar& bar = page.months[static_cast<std::size_t>(month - 1)];
    bar.hasFile = true;
    bar.hours = totals.totalHours;
    bar.workingDays = totals.workingDays;
    bar.overtime = totals.totalOvertime;
    bar.target = totals.totalHours - totals.totalOvertime;
  };
  page.data = CollectPeriod(period, parameters, observer);
  if (!period.IsYear())
    page.weeks = WeeksOf(page.year, page.month, page.cells, dayHours, dayOvertime);
  page.vacation = WorkOutVacation(parameters, vacation);
  return page;
}

MonthBar BarOf(const PageData& page, int month) {
  MonthBar bar = page.months[static_cast<std::size_t>(month - 1)];
  if (!page.data.account) return bar;
  for (const AccountMonth& counted : page.data.account->period.months) {
    if (counted.year != page.year || counted.month != month) continue;
    bar.hours = counted.worked.Hours();
    bar.target = counted.Target().Hours();
    bar.overtime = counted.overtime.Hours();
  }
  return bar;
}

void MarkHolidays(PageData& page, PeriodHolidays holidays) {
  for (const Holiday& holiday : holidays.days) {
    for (CalendarCell& cell : page.cells) {
      if (cell.realDate && cell.month == holiday.date.month && cell.day == holiday.date.day &&
          page.year == holiday.date.year) {
        cell.holiday = holiday.name;
      }
    }
  }
  page.data.holidays = std::move(holidays);
}

}  // namespace horalis
