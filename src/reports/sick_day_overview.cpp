#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/cp437.h"
#include "common/numbers.h"
#include "core/foreign_password.h"
#include "core/sick_days.h"
#include "reports/report_screen.h"
#include "reports/reports.h"
#include "reports/year_list.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"

namespace horalis {
void SickDayOverview(Program& program, ReportContext& context) {
  ScreenState& state = program.screen;
  const std::string& year = context.periodYear;
  ClearArea(state, 2, 4, 79, 22);
  WriteAt(state, 25, 4, std::string("Krankheits-Übersicht "_cp) + year);
  WriteAt(state, 2, 5, std::string(78, '\xC4'));
  SetCursorVisible(state, false);
  SetMaskColours(state);

  // A sick day saved under another password takes no place in the list and is not
  // counted, so every list entry is one counted sick day; the note alone tells that such
  // days were met.
  int listed = 0;
  const SickDayYear sick = ReadSickDays(
      year, program.settings.parameterRecord,
      {[&state] { return !EscPressed(state); },
       [&](const SickDay& day) {
         if (const auto position = PositionOf(++listed)) {
           WriteAt(state, position->column, position->row,
                   FormatInteger(day.day) + "." + FormatInteger(day.month) + "." + year);
         }
       }});
  if (!sick.complete) return;
  WriteAt(state, 2, 24, "Weiter mit Tastendruck ");
  WaitForAnswerKey(state);

  ClearArea(state, 2, 6, 78, 22);
  WriteAt(state, 2, 8,
          "        Krankheitstage " + year + "   : " +
              FormatInteger(static_cast<int>(sick.days.size())) + " Tage");
  if (sick.foreignPassword) {
    WriteAt(state, 2, 9, "        " + std::string(kProtectionNote));
    SetAttributeRun(state, 10, 9, 50, kAttrAlert);
  }
  ShowUnreadableMonths(state, 11, sick.unreadableMonths);
  WriteAt(state, 2, 24, "Weiter mit Tastendruck ");
  WaitForAnswerKey(state);
}

}  // namespace horalis
