#include "account_screen/account_table.h"

#include "account_screen/account_view.h"
#include "common/cp437.h"
#include "common/numbers.h"

namespace horalis {
namespace {

constexpr std::size_t kNameWidth = 10;
constexpr int kFigureWidth = 10;

std::string RightAligned(std::string_view text) {
  std::string cell(static_cast<std::size_t>(kFigureWidth) - text.size(), ' ');
  return cell.append(text);
}

std::string Row(std::string_view name, const AccountMonth& figures) {
  std::string row(name);
  row.resize(kNameWidth, ' ');
  for (const AccountHours value : {figures.Target(), figures.worked, figures.overtime,
                                   figures.bookings, figures.expired, figures.balance})
    row += Hours(value, kFigureWidth);
  return row;
}

}  // namespace

std::string AccountTableHeading() {
  std::string heading("MONAT");
  heading.resize(kNameWidth, ' ');
  for (const std::string_view title :
       {"SOLL"_cp, "IST"_cp, "ÜBERSTD."_cp, "BUCHUNG."_cp, "VERFALL."_cp, "SALDO"_cp})
    heading += RightAligned(title);
  return heading;
}

std::string AccountMonthRow(const AccountMonth& month) {
  return Row(GermanMonthName(month.month), month);
}

std::string AccountMonthLine(const AccountMonth& month, const CalendarDate& today) {
  const bool future =
      month.year > today.year || (month.year == today.year && month.month > today.month);
  return future ? std::string(GermanMonthName(month.month)) : AccountMonthRow(month);
}

char LimitMark(const AccountMonth& month, const AccountCalendar& calendar,
               const CalendarDate& today) {
  if (month.year > today.year || (month.year == today.year && month.month > today.month))
    return ' ';
  switch (calendar.SideOf(month.balance)) {
    case LimitSide::kAbove:
      return '>';
    case LimitSide::kBelow:
      return '<';
    case LimitSide::kWithin:
      break;
  }
  return ' ';
}

AccountMonth PeriodSums(const AccountPeriod& period) {
  AccountMonth sums;
  for (const AccountMonth& month : period.months) {
    sums.worked += month.worked;
    sums.overtime += month.overtime;
    sums.bookings += month.bookings;
    sums.expired += month.expired;
    sums.missingDays += month.missingDays;
    sums.missingTarget += month.missingTarget;
    sums.overviewWorked += month.overviewWorked;
    sums.overviewOvertime += month.overviewOvertime;
    sums.anything = sums.anything || month.anything;
  }
  sums.balance = period.closing;
  return sums;
}

std::string AccountYearRow(const AccountPeriod& year) {
  return Row("JAHR " + FormatInteger(year.first.year), PeriodSums(year));
}

std::string AccountOpeningLine(const AccountPeriod& year) {
  return std::string("Übertrag aus "_cp) + FormatInteger(year.first.year - 1) + " :" +
         Hours(year.opening, 11);
}

}  // namespace horalis
