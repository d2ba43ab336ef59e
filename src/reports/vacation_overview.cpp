#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/cp437.h"
#include "common/numbers.h"
#include "core/foreign_password.h"
#include "core/vacation.h"
#include "reports/report_screen.h"
#include "reports/reports.h"
#include "reports/year_list.h"
#include "screen/screen_text.h"

namespace horalis {
namespace {

std::string Days(double days) {
  return FormatFixed(days, 4, 1) + " Tage";
}

}  // namespace

void VacationOverview(Program& program, ReportContext& context) {
  ScreenState& state = program.screen;
  const std::string& year = context.periodYear;
  ClearArea(state, 2, 4, 79, 22);
  WriteAt(state, 27, 4, std::string("Urlaubsübersicht "_cp) + year);
  WriteAt(state, 2, 5, std::string(78, '\xC4'));
  SetCursorVisible(state, false);
  SetMaskColours(state);

  // Vacation days are listed whatever their password; only those saved under the current
  // password are added up.
  int entries = 0;
  const VacationYear vacation = ReadVacationYear(
      year, program.settings.parameterRecord,
      {[&state] { return !EscPressed(state); },
       [&](const VacationEntry& entry) {
         const auto position = PositionOf(++entries);
         if (!position) return;
         std::string text(kForeignPasswordMark);
         if (entry.ownPassword) {
           text = FormatInteger(entry.day) + "." + FormatInteger(entry.month) + "." + year + " ";
           if (entry.HalfDay()) text += "½"_cp;
         }
         WriteAt(state, position->column, position->row, text);
       }});
  if (!vacation.complete) return;
  WriteAt(state, 2, 24, "Weiter mit Tastendruck ");
  WaitForAnswerKey(state);

  const VacationFigures& figures = vacation.figures;
  // The labels are as long as each other, so that every number starts in column 39.
  ClearArea(state, 2, 6, 78, 22);
  WriteAt(state, 2, 8, "        Urlaub " + year + "                : " + Days(figures.taken));
  WriteAt(state, 2, 9, "        vorhandener  alter  Urlaub : " + Days(figures.carriedOver));
  WriteAt(state, 2, 10, "        vorhandener  neuer  Urlaub : " + Days(figures.entitlement));
  WriteAt(state, 2, 12, "        verbleibender alter Urlaub : " + Days(figures.carriedOverLeft));
  WriteAt(state, 2, 13, "        verbleibender neuer Urlaub : " + Days(figures.entitlementLeft));
  ShowUnreadableMonths(state, 15, vacation.unreadableMonths);
  WriteAt(state, 2, 24, "Weiter mit Tastendruck ");
  WaitForAnswerKey(state);
}

}  // namespace horalis
