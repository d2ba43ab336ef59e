/*
 * Shows a month's totals beside the pay settings and an estimate of the income. SalaryOverview
 * first makes sure the month file can be read, then evaluates the month, reads the pay from the
 * parameter record and combines both in EstimateIncome. ShowOverview only paints the finished
 * figures, and a key ends the report.
 */
#include <string>
#include <string_view>

#include "common/cp437.h"
#include "common/numbers.h"
#include "core/foreign_password.h"
#include "core/month_sums.h"
#include "core/pay.h"
#include "reports/period_prompt.h"
#include "reports/report_screen.h"
#include "reports/reports.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"

namespace horalis {
namespace {

void ShowOverview(ScreenState& state, const Totals& totals, const Pay& pay, double income,
                  std::string_view protectionNote) {
  ClearArea(state, 2, 3, 79, 22);
  // The left block starts its figures in column 26, after 24 characters of label, and the right
  // block in column 63, after 18 from column 45. A longer label would push its figure out of line.
  WriteAt(state, 2, 4, "    Gesamtstundenzahl : " + FormatFixed(totals.totalHours, 6, 3) + " Std.");
  WriteAt(state, 2, 5,
          std::string("    Überstunden       : "_cp) + FormatFixed(totals.totalOvertime, 6, 3) +
              " Std.");
  WriteAt(state, 2, 6, "    Arbeitstage       : " + FormatInteger(totals.workingDays));
  WriteAt(state, 2, 7, "    Urlaubstage       : " + FormatFixed(totals.vacationDays, 3, 1));
  WriteAt(state, 2, 8, "    Krankheitstage    : " + FormatInteger(totals.sickDays));
  WriteAt(state, 2, 9, "    Samstage          : " + FormatInteger(totals.saturdays));
  WriteAt(state, 2, 10, "    Sonntage          : " + FormatInteger(totals.sundays));
  WriteAt(state, 45, 4, "Gehalt          : " + FormatFixed(pay.salary, 8, 2) + " DM");
  WriteAt(state, 45, 5, "Stundenlohn     : " + FormatFixed(pay.hourlyWage, 8, 2) + " DM");
  WriteAt(state, 45, 6, "Freiw.Zulagen   : " + FormatFixed(pay.allowance, 8, 2) + " DM");
  WriteAt(state, 45, 7, "Faktor Gehalt   : " + FormatFixed(pay.baseFactor, 8, 2));
  WriteAt(state, 45, 8, "Fak. Ueberstd.  : " + FormatFixed(pay.overtimeFactor, 8, 2));
  WriteAt(state, 2, 14, "    Das Einkommen liegt bei ca. : " + FormatFixed(income, 8, 2) + " DM");
  // Four blanks from column 2 put the note in column 6, where the alert attribute begins; it
  // covers 50 cells whatever the note's length.
  WriteAt(state, 2, 16, "    " + std::string(protectionNote));
  SetAttributeRun(state, 6, 16, 50, kAttrAlert);
}

}  // namespace

void SalaryOverview(Program& program, ReportContext& context) {
  ScreenState& state = program.screen;
  // The message has already been shown when this returns false, so the report just ends.
  if (!MonthFileReadable(state, context.periodName)) return;
  // The totals used from here on are those inside this result; context.totals is not filled by
  // this report.
  const ParameterRecord& parameters = program.settings.parameterRecord;
  // Nothing stops the reading of the month: no key is looked at before the overview.
  const MonthSums month = *EvaluateOwnDays(context.periodName, parameters);
  const Pay pay = ReadPay(parameters);
  const double income = EstimateIncome(pay, month.totals);
  // The protection note appears only when the evaluation set foreignPassword; otherwise its row
  // stays blank.
  ShowOverview(state, month.totals, pay, income, month.foreignPassword ? kProtectionNote : "");
  WriteAt(state, 2, 24, "Weiter mit Tastendruck ");
  WaitForAnswerKey(state);
}

}  // namespace horalis
