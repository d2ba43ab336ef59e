#include "core/sick_days.h"

#include "core/day_status.h"

namespace horalis {

SickDayYear ReadSickDays(std::string_view yearText, const ParameterRecord& parameters,
                         const YearWatch<SickDay>& watch) {
  SickDayYear year;
  const auto onSlot = [&](const YearSlot& read) {
    const DayStatus* const status = FindDayStatus(read.slot.record.Text(day_field::kStatus));
    if (status == nullptr || !status->sick) return;
    if (!read.slot.ownPassword) {
      year.foreignPassword = true;
      return;
    }
    year.days.push_back({read.month, read.slot.day});
    watch.Tell(year.days.back());
  };
  const YearScan scan = ScanYear(yearText, parameters, {watch.goOn, onSlot});
  year.unreadableMonths = scan.unreadableMonths;
  year.complete = scan.complete;
  return year;
}

}  // namespace horalis
