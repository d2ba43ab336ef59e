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
#include "screen/screen_text.h"

namespace horalis {
namespace {

constexpr std::string_view kPasswordMark = "PASSWORT !";

// The first three characters of an entitlement, in days; anything else in the text is
// not looked at, and three characters that do not convert count as 0.
double EntitlementDays(std::string_view text) {
  return DecimalOrZero(text.substr(0, 3));
}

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
  double taken = 0;
  int entries = 0;
  std::string unreadable;
  const bool complete = ReadYear(
      program, context, unreadable, [&](const DayRecord& day, const MonthSlot& slot, int month) {
        const DayStatus* const status = FindDayStatus(day.Text(day_field::kStatus));
        if (status == nullptr || status->vacationDays == 0) return;
        const bool halfDay = status->vacationDays < 1;
        const bool foreign = !slot.ownPassword;
        ++entries;
        if (!foreign) taken += halfDay ? 0.5 : 1.0;
        const auto position = PositionOf(entries);
        if (!position) return;
        std::string text(kPasswordMark);
        if (!foreign) {
          text = FormatInteger(slot.day) + "." + FormatInteger(month) + "." + year + " ";
          if (halfDay) text += "½"_cp;
        }
        WriteAt(state, position->column, position->row, text);
      });
  if (!complete) return;
  WriteAt(state, 2, 24, "Weiter mit Tastendruck ");
  WaitForAnswerKey(state);

  // The carried-over days are used up first; what they do not cover comes out of the
  // new entitlement.
  const double newDays =
      EntitlementDays(program.settings.parameterRecord[ParameterSlot::vacationEntitlement]);
  const double oldDays =
      EntitlementDays(program.settings.parameterRecord[ParameterSlot::vacationCarriedOver]);
  double oldLeft = oldDays - taken;
  double newLeft = newDays;
  if (oldLeft < 0) {
    newLeft = newDays + oldLeft;
    oldLeft = 0;
  }
  // The labels are as long as each other, so that every number starts in column 39.
  ClearArea(state, 2, 6, 78, 22);
  WriteAt(state, 2, 8, "        Urlaub " + year + "                : " + Days(taken));
  WriteAt(state, 2, 9, "        vorhandener  alter  Urlaub : " + Days(oldDays));
  WriteAt(state, 2, 10, "        vorhandener  neuer  Urlaub : " + Days(newDays));
  WriteAt(state, 2, 12, "        verbleibender alter Urlaub : " + Days(oldLeft));
  WriteAt(state, 2, 13, "        verbleibender neuer Urlaub : " + Days(newLeft));
  ShowUnreadableMonths(state, 15, unreadable);
  WriteAt(state, 2, 24, "Weiter mit Tastendruck ");
  WaitForAnswerKey(state);
}

}  // namespace horalis
