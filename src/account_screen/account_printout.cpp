// The account's year on the printer channel, as the other printouts: the table of the
// screen, the vacation of the year beside the vacation overview's Rest, a form feed.
#include "account_screen/account_pages.h"
#include "account_screen/account_table.h"
#include "account_screen/overview_vacation.h"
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
  const VacationFigures overview =
      OverviewVacation(view.year, view.program.settings.parameterRecord);
  RunPagePrintout(state, "Arbeitszeitkonto " + FormatInteger(view.year), [&] {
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
    // Two lines, so that neither is wider than the 80 columns of the paper.
    PrintLine(state, kMargin + "Urlaub " + FormatInteger(view.year) + ": Anspruch " +
                         Days(vacation.entitlement) + std::string("  Übertrag "_cp) +
                         Days(vacation.carried) + "  genommen " + Days(vacation.taken) +
                         "  verfallen " + Days(vacation.expired));
    PrintLine(
        state,
        kMargin + "Rest " + Days(vacation.Rest()) + "  ohne Verfall (F5) " + Days(overview.Left()) +
            (vacation.carriedFromParameters ? std::string("  Übertrag aus den Parametern (F6)"_cp)
                                            : std::string()));
    if (const std::string why = VacationDifference(vacation, overview); !why.empty())
      PrintLine(state, kMargin + why);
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
