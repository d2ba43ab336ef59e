// The account's year on the printer channel, as the other printouts: the table of the
// screen, the vacation of the year, a form feed.
#include "account_screen/account_pages.h"
#include "account_screen/account_table.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "reports/printer.h"

namespace horalis {
namespace {

const std::string kMargin(2, ' ');
const std::string kRule = kMargin + std::string(70, '-');

std::string Days(double value) {
  return FormatFixed(value, 1, 1);
}

}  // namespace

void PrintAccountYear(AccountView& view) {
  ScreenState& state = view.program.screen;
  const AccountPeriod year = view.account->Year(view.year);
  const AccountVacation vacation = view.account->Vacation(view.year);
  RunPrintout(state, "Arbeitszeitkonto " + FormatInteger(view.year), [&] {
    const std::string title = "ARBEITSZEITKONTO " + FormatInteger(view.year);
    PrintLine(state, "");
    PrintLine(state, std::string(25, ' ') + title);
    PrintLine(state, std::string(25, ' ') + std::string(title.size(), '='));
    PrintLine(state, "");
    PrintLine(state, kMargin + AccountOpeningLine(year));
    PrintLine(state, "");
    PrintLine(state, kMargin + AccountTableHeading());
    PrintLine(state, kRule);
    bool marked = false;
    for (const AccountMonth& month : year.months) {
      const char mark = LimitMark(month, view.account->Calendar(), view.today);
      marked = marked || mark != ' ';
      std::string line = kMargin + AccountMonthLine(month, view.today);
      if (mark != ' ') line += std::string(" ") + mark;
      PrintLine(state, line);
    }
    PrintLine(state, kRule);
    PrintLine(state, kMargin + AccountYearRow(year));
    if (marked)
      PrintLine(state,
                kMargin + std::string("> Saldo über gleitzeit_plus, < unter gleitzeit_minus"_cp));
    PrintLine(state, "");
    PrintLine(state, kMargin + "Urlaub " + FormatInteger(view.year) + ": Anspruch " +
                         Days(vacation.entitlement) +
                         "  \x9A"
                         "bertrag " +
                         Days(vacation.carried) + "  genommen " + Days(vacation.taken) +
                         "  verfallen " + Days(vacation.expired) + "  Rest " +
                         Days(vacation.Rest()));
    if (year.DiffersFromOverview()) {
      PrintLine(state, "");
      PrintLine(state, kMargin + "Jeder Tag unter den Parametern seines Tages; die Stunden" +
                           std::string("übersichten rechnen mit den heutigen."_cp));
    }
    for (int line = 0; line < 5; ++line)
      PrintLine(state, "");
    PrintLine(state, "\r\f");
    FinishPrintout(state);
  });
}

}  // namespace horalis
