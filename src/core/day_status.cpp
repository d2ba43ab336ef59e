#include "core/day_status.h"

namespace horalis {

const DayStatus* FindDayStatus(std::string_view status) {
  if (status.size() != 1) return nullptr;
  for (const DayStatus& entry : kDayStatuses) {
    if (entry.code == status[0]) return &entry;
  }
  return nullptr;
}

bool IsWorkingDay(const DayStatus* status) {
  return status == nullptr || (status->vacationDays != 1 && !status->sick);
}

std::string LegendText(const DayStatus& status, std::string_view workBegin) {
  std::string text(status.legend);
  if (status.code == 'A') text += workBegin;
  return text;
}

}  // namespace horalis
