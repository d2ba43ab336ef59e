#include <string>
#include <string_view>

#include "common/cp437.h"
#include "common/numbers.h"
#include "core/month_reader.h"
#include "reports/period_prompt.h"
#include "reports/report_screen.h"
#include "reports/reports.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"

namespace horalis {
namespace {

constexpr std::string_view kProtectionNote = "PASSWORTSCHUTZ WAR AKTIV !";

// The pay parameters as numbers, read from their slots each time the report runs.
struct Pay {
  double hourlyWage;
  double salary;
  double baseFactor;
  double overtimeFactor;
  double allowance;
};

// The slots hold the pay as typed into fixed forms: wage 060.32, salary and allowance
// 008095, factors 0.55. Each part of a form is converted on its own.
Pay ReadPay(const ParameterRecord& parameters) {
  const auto amount = [&](ParameterSlot slot) { return NumberAt(parameters[slot], 1, 6); };
  const auto factor = [&](ParameterSlot slot) {
    return NumberAt(parameters[slot], 1, 1) + NumberAt(parameters[slot], 3, 2) / 100;
  };
  const std::string& wage = parameters[ParameterSlot::hourlyWage];
  return {NumberAt(wage, 1, 3) + NumberAt(wage, 5, 2) / 100, amount(ParameterSlot::salary),
          factor(ParameterSlot::baseFactor), factor(ParameterSlot::overtimeFactor),
          amount(ParameterSlot::allowance)};
}

// The rough income of the month. A salaried user gets the salary and allowance times the
// base factor, plus overtime pay only when there is some to pay. Someone paid by the hour
// (salary 0, or less) gets the hours without overtime at the base factor and the overtime at the
// overtime factor, so that missing hours lower the estimate.
double EstimateIncome(const Pay& pay, const Totals& totals) {
  const double hours = totals.totalHours;
  const double overtime = totals.totalOvertime;
  if (pay.salary > 0) {
    double income = (pay.allowance + pay.salary) * pay.baseFactor;
    const double overtimePay = (pay.hourlyWage * pay.overtimeFactor) * overtime;
    if (overtimePay > 0) income = overtimePay + income;
    return income;
  }
  const double income = ((hours - overtime) * pay.hourlyWage + pay.allowance) * pay.baseFactor;
  return (overtime * pay.hourlyWage) * pay.overtimeFactor + income;
}

// Evaluates days 1-31 into the totals; days under another password are left out. True
// when any slot (an empty one too) was written under another password.
bool ReadMonth(Program& program, ReportContext& context) {
  MonthReader reader(context.periodName, program.settings.parameterRecord,
                     Evaluation::kOwnPasswordOnly, program.dayBuffer);
  bool foreignPassword = false;
  while (!reader.AtEnd()) {
    if (!reader.Next(context.totals).ownPassword) foreignPassword = true;
  }
  return foreignPassword;
}

void ShowOverview(ScreenState& state, const Totals& totals, const Pay& pay, double income,
                  std::string_view protectionNote) {
  ClearArea(state, 2, 3, 79, 22);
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
  WriteAt(state, 2, 16, "    " + std::string(protectionNote));
  SetAttributeRun(state, 6, 16, 50, kAttrAlert);
}

}  // namespace

void SalaryOverview(Program& program, ReportContext& context) {
  ScreenState& state = program.screen;
  if (!MonthFileReadable(state, context.periodName)) return;
  const bool foreignPassword = ReadMonth(program, context);
  const Pay pay = ReadPay(program.settings.parameterRecord);
  const double income = EstimateIncome(pay, context.totals);
  ShowOverview(state, context.totals, pay, income, foreignPassword ? kProtectionNote : "");
  WriteAt(state, 2, 24, "Weiter mit Tastendruck ");
  WaitForAnswerKey(state);
}

}  // namespace horalis
