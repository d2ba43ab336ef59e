#include "export/export_data.h"

#include <utility>

#include "common/calendar_date.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "core/day_status.h"
#include "core/evaluate_day.h"
#include "core/month_file.h"
#include "core/month_reader.h"
#include "core/totals.h"

namespace horalis {
namespace {

// A stored text for the export: UTF-8, trailing blanks cut.
std::string Exported(std::string_view cp437) {
  std::string text = Cp437ToUtf8(cp437);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The row of a saved day, without its date.
ExportDay DayRow(const DayRecord& day, const Totals& totals, double hoursBefore,
                 const ParameterRecord& parameters) {
  ExportDay row;
  row.note = Exported(totals.dayNote);
  if (totals.dayNote == kForeignPasswordNote) {
    // Nothing of a day under another password is shown.
    row.foreignPassword = true;
    return row;
  }
  row.arrival = Exported(day.Text(day_field::kArriveTime));
  row.leave = Exported(day.Text(day_field::kLeaveTime));
  const std::string status = day.Text(day_field::kStatus);
  row.status = Exported(status);
  row.statusText = Exported(StatusLegend(status, parameters));
  row.hours = totals.totalHours - hoursBefore;
  row.overtime = totals.dayOvertime;
  for (std::size_t line = 0; line < kRemarkLines; ++line)
    row.remarks[line] = Exported(day.Remark(line));
  return row;
}

ExportParameter HourParameter(const std::string& text) {
  return {HourValue(text), Exported(text)};
}

}  // namespace

std::string ImpossibleDayName(std::string_view monthFile, int day) {
  return "Tag " + FormatInteger(day) + " in " + std::string(monthFile);
}

ExportParameters ParametersOf(const ParameterRecord& parameters) {
  using enum ParameterSlot;
  ExportParameters exported;
  exported.hoursPerDay = HourParameter(parameters[hoursPerDay]);
  exported.lunchBreak = HourParameter(parameters[lunchBreak]);
  exported.coffeeBreak = HourParameter(parameters[coffeeBreak]);
  // Hours and minutes as the six-minute method reads them, at positions 1-2 and 4-5.
  const std::string& begin = parameters[workBegin];
  exported.workBegin = {NumberAt(begin, 1, 2) * 60 + NumberAt(begin, 4, 2), Exported(begin)};
  const bool sixMinuteSteps = parameters[calculationMethod] == "2";
  exported.calculationMethod = {sixMinuteSteps ? 2.0 : 1.0,
                                Exported(parameters[calculationMethod])};
  exported.calculationMethodName = sixMinuteSteps ? "6-Minutentakt" : "Minutentakt";
  return exported;
}

std::string StatusLegend(std::string_view status, const ParameterRecord& parameters) {
  const DayStatus* const entry = FindDayStatus(status);
  if (entry == nullptr) return {};
  return LegendText(*entry, parameters[ParameterSlot::workBegin]);
}

void AddMonth(const ExportPeriod& period, int month, const ParameterRecord& parameters,
              ExportData& data, const PeriodObserver& observer) {
  Totals totals;
  const std::string name = MonthFileOf(period, month);
  const int lastDay = DaysInMonth(static_cast<int>(IntegerOrZero(period.year)), month);
  MonthReader reader(name, parameters, Evaluation::kEveryDay);
  while (!reader.AtEnd()) {
    const double hoursBefore = totals.totalHours;
    const MonthSlot slot = reader.Next(totals);
    const ExportDay* row = nullptr;
    if (slot.evaluated && slot.day > lastDay) {
      data.impossibleDays.push_back(
          {month, slot.day, name, DayRow(slot.record, totals, hoursBefore, parameters)});
      row = &data.impossibleDays.back().row;
    } else if (slot.evaluated) {
      ExportDay day = DayRow(slot.record, totals, hoursBefore, parameters);
      day.date = TwoDigits(slot.day) + "." + TwoDigits(month) + "." + period.year;
      day.isoDate = period.year + "-" + TwoDigits(month) + "-" + TwoDigits(slot.day);
      data.days.push_back(std::move(day));
      row = &data.days.back();
    }
    if (observer.onSlot) observer.onSlot(month, slot, row);
  }
  AddPeriod(data.totals, totals);
  data.months.push_back({month, totals});
  if (observer.onMonth) observer.onMonth(month, totals);
}

ExportData CollectPeriod(const ExportPeriod& period, const ParameterRecord& parameters,
                         const PeriodObserver& observer) {
  ExportData data;
  data.period = period.Name();
  data.year = period.IsYear();
  data.first = FirstDayOf(period);
  data.last = LastDayOf(period);
  data.parameters = ParametersOf(parameters);
  if (!period.IsYear()) {
    AddMonth(period, period.month, parameters, data, observer);
    return data;
  }
  for (int month = 1; month <= 12; ++month) {
    const std::string name = MonthFileOf(period, month);
    switch (YearMonthAccess(name)) {
      case MonthFileAccess::kMissing:
        break;
      case MonthFileAccess::kUnreadable:
        data.unreadableMonths.push_back(Cp437ToUtf8(name));
        break;
      case MonthFileAccess::kReadable:
        AddMonth(period, month, parameters, data, observer);
        break;
    }
  }
  return data;
}

}  // namespace horalis
