#include "year_overview_sums.h"

#include "common/numbers.h"
#include "text_parts.h"

namespace horalis::testing {

void KeepYearOverviewSums(Scenario& s, int row, std::vector<std::string>& sums) {
  // Item 2, the proposed year; the pause keeps the final key out of sight while the report
  // reads the months.
  s.Press(Key::kF5).Press(Key::kDown).Press(Key::kEnter).Press(Key::kEnter).Idle(1);
  s.Then([&s, row, &sums] { sums = Words(s.Text(row, 20, 68)); });
  s.Press(Key::kEnter);
}

std::vector<std::string> YearOverviewSums(const Totals& totals) {
  return {FormatFixed(totals.totalHours, 0, 3),   FormatFixed(totals.totalOvertime, 0, 3),
          FormatFixed(totals.vacationDays, 0, 2), FormatInteger(totals.sickDays),
          FormatInteger(totals.saturdays),        FormatInteger(totals.sundays)};
}

}  // namespace horalis::testing
