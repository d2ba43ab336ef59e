#include "account_screen/account_screen.h"

#include <algorithm>

#include "account/account_file_fault.h"
#include "account_screen/account_pages.h"
#include "account_screen/account_table.h"
#include "account_screen/account_view.h"
#include "account_screen/key_bar.h"
#include "account_screen/today_lines.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "screen/attributes.h"
#include "screen/saved_screen.h"
#include "screen/screen_text.h"
#include "widgets/page_loop.h"

namespace horalis {
namespace {

constexpr int kTableColumn = 6;
constexpr int kHeadingRow = 5;
constexpr int kFirstMonthRow = 6;
constexpr int kYearRow = 18;
constexpr int kTodayRow = 19;
constexpr int kNoteRow = 20;
constexpr int kBalanceColumn = kTableColumn + 60;
constexpr int kLimitMarkColumn = kBalanceColumn + 11;

void DrawYearPage(AccountView& view) {
  ScreenState& state = view.program.screen;
  const AccountPeriod year = view.account->Year(view.year);
  DrawPageFrame(state, "ARBEITSZEITKONTO " + FormatInteger(view.year));
  Console& console = state.console;
  console.WriteAt(44, 4, AccountOpeningLine(year));
  console.WriteAt(kTableColumn, kHeadingRow, AccountTableHeading());
  SetAttributeRun(state, kTableColumn, kHeadingRow, 70, kAttrHighlight);
  const AccountCalendar& calendar = view.account->Calendar();
  for (const AccountMonth& month : year.months) {
    const int row = kFirstMonthRow + month.month - 1;
    console.WriteAt(kTableColumn, row, AccountMonthLine(month, view.today));
    // A balance beyond a limit at the month's end: the figure in red and its side marked.
    if (const char mark = LimitMark(month, calendar, view.today); mark != ' ') {
      console.WriteAt(kLimitMarkColumn, row, std::string(1, mark));
      SetAttributeRun(state, kBalanceColumn, row, kLimitMarkColumn - kBalanceColumn + 1,
                      kAttrNotice);
    }
  }
  SetAttributeRun(state, kTableColumn, kFirstMonthRow + view.month - 1, 70, kAttrHighlight);
  console.WriteAt(kTableColumn, kYearRow, AccountYearRow(year));
  SetAttributeRun(state, kTableColumn, kYearRow, 70, kAttrHighlight);
  std::vector<std::string> phrases = TodayPhrases(view, state.platform.Now());
  if (year.DiffersFromOverview())
    phrases.emplace_back("Hinweis: F5 rechnet alle Tage mit den heutigen Parametern."_cp);
  const std::vector<std::string> problems = AccountProblems(view);
  // Today's rows, and the message row when no problem needs it.
  const std::vector<std::string> rows = FlowIntoRows(phrases, 70);
  const int lastRow = problems.empty() ? kNoteRow + 1 : kNoteRow;
  for (std::size_t n = 0; n < rows.size() && kTodayRow + static_cast<int>(n) <= lastRow; ++n)
    console.WriteAt(kTableColumn, kTodayRow + static_cast<int>(n), rows[n]);
  if (!problems.empty()) {
    ShowPageMessage(state, problems.size() == 1
                               ? problems.front()
                               : problems.front() + " (+" +
                                     FormatInteger(static_cast<long>(problems.size()) - 1) + ")");
  }
  ShowPageHelp(state, "Monat mit <ENTER>, Jahr mit <PgUp>/<PgDn>, zurück zur Maske mit <ESC>"_cp);
  DrawKeyBar(state, {{"F2", "BUCHUNGEN"},
                     {"F3", "HILFE"},
                     {"F4", "URLAUB"},
                     {"F5", "DRUCK"},
                     {"F6", "EINST."},
                     {"F7", "FEIERTAGE"},
                     {"F8", "PRÜFUNG"_cp},
                     {"ESC", "ZURÜCK"_cp}});
}

int FirstYear(const MaskEntry& typed, const CalendarDate& today) {
  const std::optional<long> year = ParseInteger(typed.yearText);
  return year && *year >= 1 && *year <= 9999 ? static_cast<int>(*year) : today.year;
}

// The bar starts on the mask's month when the mask's year is the one shown, else on today's.
int FirstMonth(const MaskEntry& typed, const CalendarDate& today, int year) {
  const std::optional<long> typedYear = ParseInteger(typed.yearText);
  const long month = typed.Month();
  return typedYear == year && month >= 1 && month <= 12 ? static_cast<int>(month) : today.month;
}

// The year page and the pages it opens, until Esc; the day chosen with F2 on a month page.
std::optional<CalendarDate> RunYearPage(AccountView& view) {
  ScreenState& state = view.program.screen;
  std::optional<CalendarDate> chosen;
  const auto moveBar = [&](int month) { view.month = std::clamp(month, 1, 12); };
  RunPage(state, {.draw = [&] { DrawYearPage(view); },
                  .help = [&] { ShowAccountHelp(state); },
                  .keys = {{scan::kPgUp, [&] { view.StepYear(-1); }},
                           {scan::kPgDn, [&] { view.StepYear(1); }},
                           {scan::kUp, [&] { moveBar(view.month - 1); }},
                           {scan::kDown, [&] { moveBar(view.month + 1); }},
                           {scan::kHome, [&] { moveBar(1); }},
                           {scan::kEnd, [&] { moveBar(12); }},
                           {scan::kF2, [&] { BookingPage(view); }},
                           {scan::kF4, [&] { VacationPage(view); }},
                           {scan::kF5, [&] { PrintAccountYear(view); }},
                           {scan::kF6, [&] { SettingsPage(view); }},
                           {scan::kF7, [&] { HolidayPage(view); }},
                           {scan::kF8, [&] { CheckPage(view); }}},
                  .enter = [&] { chosen = MonthPage(view); },
                  .done = [&] { return chosen.has_value(); }});
  return chosen;
}

}  // namespace

AccountResult AccountScreen(Program& program, const MaskEntry& typed) {
  ScreenState& state = program.screen;
  const SavedScreen saved(state.platform.Screen());
  SetCursorVisible(state, false);
  const CalendarDate today = state.platform.Today();
  AccountView view(program, today, typed, FirstYear(typed, today));
  view.month = FirstMonth(typed, today, view.year);
  AccountResult result;
  // A file of the account that cannot be read (when the account opens, or read again on a
  // page) closes the account, never the program: the mask comes back as it was.
  result.fault = RefusalOf([&] {
    view.Reload();
    result.lookUp = RunYearPage(view);
  });
  saved.RestoreTo(state.platform.Screen());
  SetCursorVisible(state, true);
  return result;
}

}  // namespace horalis
