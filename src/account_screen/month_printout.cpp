// The account's month of days on the printer channel, as the year's printout: the lines of
// the month page under its title and the balance carried in, a form feed.
#include "account_screen/account_pages.h"
#include "account_screen/month_lines.h"
#include "common/numbers.h"
#include "reports/printer.h"

namespace horalis {
namespace {

const std::string kMargin(2, ' ');
const std::string kRule = kMargin + std::string(kMonthLineWidth, '-');

std::string WithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

void PrintAccountMonth(AccountView& view) {
  ScreenState& state = view.program.screen;
  const Account& account = *view.account;
  const std::vector<MonthLine> lines =
      MonthLines(account, view.year, view.month,
                 view.program.settings.parameterRecord[ParameterSlot::workBegin]);
  const std::string period = TwoDigits(view.month) + "." + FormatInteger(view.year);
  RunPrintout(state, "Arbeitszeitkonto " + period, [&] {
    const std::string title = MonthTitle(view.year, view.month);
    PrintLine(state, "");
    PrintLine(state, std::string(25, ' ') + title);
    PrintLine(state, std::string(25, ' ') + std::string(title.size(), '='));
    PrintLine(state, "");
    PrintLine(state, kMargin + MonthOpeningLine(account, view.year, view.month));
    PrintLine(state, "");
    PrintLine(state, WithoutTrailingBlanks(kMargin + MonthHeading()));
    PrintLine(state, kRule);
    for (const MonthLine& line : lines)
      PrintLine(state, WithoutTrailingBlanks(kMargin + line.text));
    PrintLine(state, kRule);
    for (int line = 0; line < 5; ++line)
      PrintLine(state, "");
    PrintLine(state, "\r\f");
    FinishPrintout(state);
  });
}

}  // namespace horalis
