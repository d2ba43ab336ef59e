/*
 * Gathers the findings of a period: those of the working-time rules, one for each missing day, and
 * one for each time the balance goes outside a limit. The account supplies the last two, and the
 * texts are put together here.
 */
#include "account/account_check.h"

#include "common/numbers.h"

namespace horalis {

std::string LimitFindingText(const LimitExcursion& excursion, const AccountCalendar& calendar) {
  const auto hours = [](AccountHours value) {
    return FormatFixed(value.Hours(), 1, kAccountHourDecimals);
  };
  if (excursion.side == LimitSide::kAbove)
    return "Saldo " + hours(excursion.balance) + " Std. über der Obergrenze von " +
           hours(calendar.plusLimit.value_or(AccountHours{})) + " Std.";
  // The lower limit is kept as its size, so it is negated for the text: 20 is shown as minus 20
  // hours.
  return "Saldo " + hours(excursion.balance) + " Std. unter der Untergrenze von " +
         hours(-calendar.minusLimit.value_or(AccountHours{})) + " Std.";
}

std::vector<Finding> CheckAccount(const Account& account, const std::vector<Holiday>& holidays,
                                  CheckSettings settings, const CalendarDate& first,
                                  const CalendarDate& last) {
  // `settings` is a copy, so the caller's stays unchanged.
  settings.accountBegin = account.Begin();
  std::vector<Finding> findings =
      CheckWorkingTime(account.Days(), holidays, settings, first, last, account.TodayDate());
  for (const MissingDay& day : account.MissingDaysBetween(first, last))
    findings.push_back(
        {day.date, CheckRule::kMissingDay,
         "Ohne Eintrag: " + FormatFixed(-day.target.Hours(), 1, kAccountHourDecimals) +
             " Std. im Konto"});
  for (const LimitExcursion& excursion : account.LimitExcursions(first, last))
    findings.push_back({excursion.date, CheckRule::kFlextimeLimit,
                        LimitFindingText(excursion, account.Calendar())});
  // The three groups were appended one after another, so they are put in order together at the
  // end.
  SortFindings(findings);
  return findings;
}

}  // namespace horalis
