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

bool CountsTimeBetween(const DayStatus& status) {
  return status.counting == Counting::kWorked || status.counting == Counting::kWeekend ||
         status.counting == Counting::kHalfVacation;
}

bool OvertimeFromTimes(const DayStatus& status) {
  return status.counting == Counting::kWorked || status.counting == Counting::kWeekend;
}

bool CountsBeforeWorkBegin(const DayStatus& status) {
  return status.code == 'A';
}

DeductedBreaks BreaksOf(const DayStatus& status, double lunch, double coffee) {
  return {status.lunchDeducted ? lunch : 0.0, status.coffeeDeducted ? coffee : 0.0};
}

std::string LegendText(const DayStatus& status, std::string_view workBegin) {
  std::string text(status.legend);
  if (CountsBeforeWorkBegin(status)) text += workBegin;
  return text;
}

}  // namespace horalis
