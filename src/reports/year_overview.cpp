#include <cstdint>
#include <string>
#include <string_view>

#include "common/cp437.h"
#include "common/numbers.h"
#include "core/evaluate_day.h"
#include "core/month_file.h"
#include "core/year_sums.h"
#include "reports/report_screen.h"
#include "reports/reports.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"

namespace horalis {
namespace {

void WriteRule(ScreenState& state, int row) {
  WriteAt(state, 2, row, std::string(78, '\xC4'));
}

void WriteMonthRow(ScreenState& state, int row, const YearMonthRow& month) {
  const Totals& totals = month.totals;
  WriteAt(state, 10, row, month.name);
  WriteAt(state, 20, row, FormatFixed(totals.totalHours, 6, 3));
  // 7:3 like the year's overtime below it, so that the points of the column line up.
  WriteAt(state, 30, row, FormatFixed(totals.totalOvertime, 7, 3));
  WriteAt(state, 39, row, FormatFixed(totals.vacationDays, 4, 2));
  WriteAt(state, 48, row, FormatInteger(totals.sickDays));
  WriteAt(state, 57, row, FormatInteger(totals.saturdays));
  WriteAt(state, 66, row, FormatInteger(totals.sundays));
  WriteAt(state, 69, row, month.mark);
  SetAttributeRun(state, 69, row, 10, kAttrAlert);
}

void WriteSums(ScreenState& state, int row, const Totals& sums) {
  WriteAt(state, 20, row, FormatFixed(sums.totalHours, 7, 3));
  WriteAt(state, 30, row, FormatFixed(sums.totalOvertime, 7, 3));
  WriteAt(state, 39, row, FormatFixed(sums.vacationDays, 5, 2));
  WriteAt(state, 48, row, FormatInteger(sums.sickDays));
  WriteAt(state, 57, row, FormatInteger(sums.saturdays));
  WriteAt(state, 66, row, FormatInteger(sums.sundays));
}

}  // namespace

void YearOverview(Program& program, ReportContext& context) {
  ScreenState& state = program.screen;
  // Row 24 keeps "Abbruch mit ESC ." while the months are read.
  ClearArea(state, 2, 4, 79, 22);
  WriteAt(state, 11, 4, "Jahr/   Arbeits-   Über-"_cp);
  WriteAt(state, 11, 5, "Monat   Stunden   Stunden  Urlaub  Krank  Samstage  Sonntage");
  WriteRule(state, 6);
  SetCursorVisible(state, false);
  SetMaskColours(state);

  int monthRows = 0;
  const YearSums year = EvaluateYear(context.periodYear, program.settings.parameterRecord,
                                     {[&state] { return !EscPressed(state); },
                                      [&](const YearMonthRow& month) {
                                        ++monthRows;
                                        WriteMonthRow(state, 6 + monthRows, month);
                                      }});
  if (!year.complete) return;

  SetMaskColours(state);
  WriteRule(state, 7 + monthRows);
  WriteSums(state, 8 + monthRows, year.sums);
  WriteAt(state, 2, 24, "Weiter mit Tastendruck ");
  WaitForAnswerKey(state);
}

}  // namespace horalis
