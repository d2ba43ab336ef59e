#include "core/vacation.h"

#include "common/numbers.h"
#include "core/day_status.h"

namespace horalis {

std::optional<VacationEntry> VacationEntryOf(int month, const MonthSlot& slot) {
  const DayStatus* const status = FindDayStatus(slot.record.Text(day_field::kStatus));
  if (status == nullptr || status->vacationDays == 0) return std::nullopt;
  return VacationEntry{month, slot.day, status->vacationDays, slot.ownPassword};
}

double VacationSettingDays(std::string_view text) {
  return DecimalOrZero(text.substr(0, 3));
}

CarriedOverUse UseCarriedOverFirst(double carriedOver, double taken) {
  const double rest = carriedOver - taken;
  if (rest < 0) return {0, -rest};
  return {rest, 0};
}

VacationFigures WorkOutVacation(double entitlement, double carriedOver, double taken) {
  const CarriedOverUse use = UseCarriedOverFirst(carriedOver, taken);
  VacationFigures figures;
  figures.entitlement = entitlement;
  figures.carriedOver = carriedOver;
  figures.taken = taken;
  figures.carriedOverLeft = use.left;
  figures.entitlementLeft = entitlement - use.uncovered;
  return figures;
}

VacationFigures WorkOutVacation(const ParameterRecord& parameters,
                                const std::vector<VacationEntry>& entries) {
  double taken = 0;
  for (const VacationEntry& entry : entries) {
    if (entry.ownPassword) taken += entry.days;
  }
  return WorkOutVacation(VacationSettingDays(parameters[ParameterSlot::vacationEntitlement]),
                         VacationSettingDays(parameters[ParameterSlot::vacationCarriedOver]),
                         taken);
}

VacationYear ReadVacationYear(std::string_view yearText, const ParameterRecord& parameters,
                              const YearWatch<VacationEntry>& watch) {
  VacationYear year;
  const auto onSlot = [&](const YearSlot& read) {
    const std::optional<VacationEntry> entry = VacationEntryOf(read.month, read.slot);
    if (!entry) return;
    year.entries.push_back(*entry);
    watch.Tell(*entry);
  };
  const YearScan scan = ScanYear(yearText, parameters, {watch.goOn, onSlot});
  year.unreadableMonths = scan.unreadableMonths;
  year.complete = scan.complete;
  if (year.complete) year.figures = WorkOutVacation(parameters, year.entries);
  return year;
}

}  // namespace horalis
