#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/cp437.h"
#include "common/numbers.h"
#include "core/day_status.h"
#include "core/month_file.h"
#include "reports/report_screen.h"
#include "reports/reports.h"
#include "reports/year_scan.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"

namespace horalis {
namespace {

constexpr std::string_view kProtectionNote = "PASSWORTSCHUTZ WAR AKTIV !";

}  // namespace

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
  int sickDays = 0;
  std::string protectionNote;
  std::string unreadable;
  const bool complete = ReadYear(
      program, context, unreadable, [&](const DayRecord& day, const MonthSlot& slot, int month) {
        const DayStatus* const status = FindDayStatus(day.Text(day_field::kStatus));
        if (status == nullptr || !status->sick) return;
        if (!slot.ownPassword) {
          protectionNote = kProtectionNote;
          return;
        }
        ++sickDays;
        if (const auto position = PositionOf(sickDays)) {
          WriteAt(state, position->column, position->row,
                  FormatInteger(slot.day) + "." + FormatInteger(month) + "." + year);
        }
      });
  if (!complete) return;
  WriteAt(state, 2, 24, "Weiter mit Tastendruck ");
  WaitForAnswerKey(state);

  ClearArea(state, 2, 6, 78, 22);
  WriteAt(state, 2, 8,
          "        Krankheitstage " + year + "   : " + FormatInteger(sickDays) + " Tage");
  if (!protectionNote.empty()) {
    WriteAt(state, 2, 9, "        " + protectionNote);
    SetAttributeRun(state, 10, 9, 50, kAttrAlert);
  }
  ShowUnreadableMonths(state, 11, unreadable);
  WriteAt(state, 2, 24, "Weiter mit Tastendruck ");
  WaitForAnswerKey(state);
}

}  // namespace horalis
