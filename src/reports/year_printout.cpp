#include <string>

#include "common/cp437.h"
#include "common/numbers.h"
#include "core/year_sums.h"
#include "reports/printer.h"
#include "reports/report_screen.h"
#include "reports/reports.h"
#include "screen/screen_text.h"

namespace horalis {
namespace {

const std::string kRule(78, '\xC4');

// One value of a row: the carriage goes back to column 1 of the same line, tabs (stops
// every eight columns) and blanks bring it to the value's column.
std::string Piece(int tabs, int blanks, const std::string& value) {
  return "\r" + std::string(static_cast<std::size_t>(tabs), '\t') +
         std::string(static_cast<std::size_t>(blanks), ' ') + value;
}

void PrintHead(ScreenState& state, const ReportContext& context) {
  PrintLine(state, "");
  PrintLine(state, std::string(25, ' ') + "STUNDENUEBERSICHT " + context.periodYear);
  PrintLine(state, std::string(25, ' ') + std::string(22, '='));
  PrintLine(state, "");
  PrintLine(state, "");
  PrintLine(state, "  Jahr/   Arbeits-   Über-"_cp);
  PrintLine(state, "  Monat   Stunden   Stunden  Urlaub  Krank  Samstage  Sonntage");
  PrintLine(state, kRule);
  PrintLine(state, "");
}

void PrintMonthRow(ScreenState& state, const YearMonthRow& month) {
  const Totals& totals = month.totals;
  Print(state, Piece(0, 1, month.name) + Piece(1, 3, FormatFixed(totals.totalHours, 6, 3)) +
                   Piece(2, 5, FormatFixed(totals.totalOvertime, 6, 3)) +
                   Piece(3, 6, FormatFixed(totals.vacationDays, 4, 2)) +
                   Piece(4, 7, FormatInteger(totals.sickDays)) +
                   Piece(5, 7, FormatInteger(totals.saturdays)) +
                   Piece(7, 1, FormatInteger(totals.sundays)) + Piece(8, 0, month.mark));
  PrintLine(state, "");
  PrintLine(state, "");
}

void PrintSums(ScreenState& state, const Totals& sums) {
  PrintLine(state, "");
  PrintLine(state, kRule);
  PrintLine(state, "");
  Print(state, Piece(1, 3, FormatFixed(sums.totalHours, 7, 3)) +
                   Piece(2, 5, FormatFixed(sums.totalOvertime, 7, 3)) +
                   Piece(3, 6, FormatFixed(sums.vacationDays, 5, 2)) +
                   Piece(4, 7, FormatInteger(sums.sickDays)) +
                   Piece(5, 7, FormatInteger(sums.saturdays)) +
                   Piece(7, 1, FormatInteger(sums.sundays)));
  for (int line = 0; line < 5; ++line)
    PrintLine(state, "");
  PrintLine(state, "\r\f");
}

}  // namespace

std::optional<KeyPress> YearPrintout(Program& program, ReportContext& context) {
  ScreenState& state = program.screen;
  // The job's title for a print system, in UTF-8.
  const std::string title = "Jahresübersicht " + Cp437ToUtf8(context.periodYear);
  return RunPrintout(state, title, [&] {
    PrintHead(state, context);
    const YearSums year =
        EvaluateYear(context.periodYear, program.settings.parameterRecord,
                     {[&state] { return !EscPressed(state); },
                      [&state](const YearMonthRow& month) { PrintMonthRow(state, month); }});
    if (!year.complete) {
      StopPrintout(state);
      return;
    }
    PrintSums(state, year.sums);
    FinishPrintout(state);
  });
}

}  // namespace horalis
