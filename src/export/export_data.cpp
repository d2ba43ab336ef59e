#include "export/export_data.h"

#include "calc/evaluate_day.h"
#include "calc/totals.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "records/day_status.h"
#include "records/month_file.h"

namespace horalis {
namespace {

// A stored text for the export: UTF-8, trailing blanks cut.
std::string Exported(std::string_view cp437) {
  std::string text = Cp437ToUtf8(cp437);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

ExportDay DayRow(const DayRecord& day, const Totals& totals, double hoursBefore,
                 const std::string& date, const ParameterRecord& parameters) {
  ExportDay row;
  row.date = date;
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

}  // namespace

std::string StatusLegend(std::string_view status, const ParameterRecord& parameters) {
  const DayStatus* const entry = FindDayStatus(status);
  if (entry == nullptr) return {};
  return LegendText(*entry, parameters[ParameterSlot::workBegin]);
}

void AddMonth(const ExportPeriod& period, int month, const ParameterRecord& parameters,
              ExportData& data) {
  MonthFile file(MonthFileOf(period, month));
  Totals totals;
  DayRecord day;
  for (int slot = 1; slot <= 31; ++slot) {
    file.ReadDaySlot(slot, day);
    const std::string mark = day.Text(day_field::kDayMark);
    if (mark == kEmptyDayMarker || mark == kNoteMarker) continue;
    const double hoursBefore = totals.totalHours;
    EvaluateDay(day, parameters, totals);
    const std::string date = TwoDigits(slot) + "." + TwoDigits(month) + "." + period.year;
    data.days.push_back(DayRow(day, totals, hoursBefore, date, parameters));
  }
  file.Close();
  AddPeriod(data.totals, totals);
}

ExportData CollectPeriod(const ExportPeriod& period, const ParameterRecord& parameters) {
  ExportData data;
  data.period = period.Name();
  if (!period.IsYear()) {
    AddMonth(period, period.month, parameters, data);
    return data;
  }
  for (int month = 1; month <= 12; ++month) {
    if (ReportFileExists(MonthFileOf(period, month))) AddMonth(period, month, parameters, data);
  }
  return data;
}

}  // namespace horalis
