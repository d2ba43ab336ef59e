/*
 * Compares the vacation overview's figures for a year with the account's and words the difference
 * as one line. OverviewVacation supplies the overview's side, VacationDifference sets it against
 * the account's: only when the two rests differ does it look at the single inputs for reasons.
 */
#include "account_screen/overview_vacation.h"

#include <vector>

#include "common/calendar_date.h"
#include "common/cp437.h"
#include "common/numbers.h"

namespace horalis {
namespace {

constexpr std::size_t kLineWidth = 73;

std::string Days(double value) {
  return FormatFixed(value, 1, 1);
}

bool Differ(double a, double b) {
  return !ShowsAsZero(a - b, 3);
}

}  // namespace

VacationFigures OverviewVacation(int year, const ParameterRecord& parameters) {
  // The month files are named with four digits of the year.
  const std::string digits = FormatInteger(year);
  // Year 95 becomes "0095". The size is tested first because the subtraction is unsigned and would
  // wrap for a year of more than four digits.
  const std::string yearText = std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
  return ReadVacationYear(yearText, parameters).figures;
}

std::string VacationDifference(const AccountVacation& account, const VacationFigures& overview) {
  if (!Differ(account.Rest(), overview.Left())) return {};
  std::vector<std::string> reasons;
  if (Differ(account.expired, 0)) {
    std::string lapse = Days(account.expired) + std::string(" Tage Übertrag verfielen"_cp);
    if (account.lapse) lapse += " am " + GermanText(*account.lapse);
    reasons.push_back(lapse + std::string(", F5 läßt nichts verfallen"_cp));
  }
  if (Differ(account.carried, overview.carriedOver))
    reasons.push_back("F5: Alter Urlaub " + Days(overview.carriedOver) +
                      std::string(" als Übertrag"_cp));
  if (Differ(account.entitlement, overview.entitlement))
    reasons.push_back("F5: Urlaubstage " + Days(overview.entitlement) + " von heute");
  if (Differ(account.taken, overview.taken))
    reasons.push_back(std::string("F5: nur das aktuelle Paßwort, "_cp) + Days(overview.taken) +
                      " genommen");
  // The rests can differ without any of the four inputs doing so; then there is no reason to give
  // and no line.
  if (reasons.empty()) return {};
  // The first reason always, the others as long as the line holds them and its full stop.
  std::string line = reasons.front().substr(0, kLineWidth - 1);
  for (std::size_t i = 1; i < reasons.size(); ++i) {
    // Counts the "; " before the reason and the full stop after it: a line of 40 still takes a
    // reason of 30, which makes 73, but not one of 31. The first that does not fit ends the line,
    // so a later, shorter one never jumps the order.
    if (line.size() + 2 + reasons[i].size() + 1 > kLineWidth) break;
    line += "; ";
    line += reasons[i];
  }
  line += '.';
  return line;
}

}  // namespace horalis
