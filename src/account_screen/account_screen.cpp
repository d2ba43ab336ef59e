#include "account_screen/account_screen.h"

#include "account/account_file_fault.h"
#include "account/today_target.h"
#include "account_screen/account_pages.h"
#include "account_screen/account_table.h"
#include "account_screen/account_view.h"
#include "account_screen/key_bar.h"
#include "common/clock_time.h"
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

bool IsToday(const MaskEntry& typed, const CalendarDate& today) {
  return typed.Day() == today.day && typed.Month() == today.month &&
         ParseInteger(typed.yearText) == today.year;
}

// "Soll erreicht um 15:42   Konto ausgeglichen um 16:10", when the mask shows today with an
// arrival time.
std::string TodayLine(const AccountView& view) {
  const MaskEntry& typed = view.typed;
  if (!IsToday(typed, view.today) || !ClockMinute(typed.arrival)) return {};
  const ParameterRecord& parameters = view.program.settings.parameterRecord;
  const auto clock = [](const std::optional<int>& minute) {
    return minute ? ClockText(*minute) : std::string("--:--");
  };
  std::string line =
      "Soll erreicht um " + clock(EarliestLeave(typed.arrival, typed.status, parameters, 0));
  const AccountHours balance = view.account->BalanceAtEndOf(AddDays(view.today, -1));
  if (balance < AccountHours{} && !balance.ShowsAsZero()) {
    line += "   Konto ausgeglichen um " +
            clock(EarliestLeave(typed.arrival, typed.status, parameters, -balance.Hours()));
  }
  return line;
}

void DrawYearPage(AccountView& view) {
  ScreenState& state = view.program.screen;
  const AccountPeriod year = view.account->Year(view.year);
  DrawPageFrame(state, "ARBEITSZEITKONTO " + FormatInteger(view.year));
  Console& console = state.console;
  console.WriteAt(44, 4, AccountOpeningLine(year));
  console.WriteAt(kTableColumn, kHeadingRow, AccountTableHeading());
  SetAttributeRun(state, kTableColumn, kHeadingRow, 70, kAttrHighlight);
  for (const AccountMonth& month : year.months) {
    const int row = kFirstMonthRow + month.month - 1;
    console.WriteAt(kTableColumn, row, AccountMonthLine(month, view.today));
  }
  console.WriteAt(kTableColumn, kYearRow, AccountYearRow(year));
  SetAttributeRun(state, kTableColumn, kYearRow, 70, kAttrHighlight);
  console.WriteAt(kTableColumn, kTodayRow, TodayLine(view));
  if (year.DiffersFromOverview()) {
    console.WriteAt(kTableColumn, kNoteRow,
                    "Hinweis: F5 rechnet alle Tage mit den heutigen Parametern."_cp);
  }
  const std::vector<std::string> problems = AccountProblems(view);
  if (!problems.empty()) {
    ShowPageMessage(state, problems.size() == 1
                               ? problems.front()
                               : problems.front() + " (+" +
                                     FormatInteger(static_cast<long>(problems.size()) - 1) + ")");
  }
  ShowPageHelp(state, "Jahr zurück/vor mit <PgUp>/<PgDn>, zurück zur Maske mit <ESC>"_cp);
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

// The year page and the pages it opens, until Esc.
void RunYearPage(AccountView& view) {
  ScreenState& state = view.program.screen;
  RunPage(state, {.draw = [&] { DrawYearPage(view); },
                  .help = [&] { ShowAccountHelp(state); },
                  .keys = {{scan::kPgUp, [&] { view.StepYear(-1); }},
                           {scan::kPgDn, [&] { view.StepYear(1); }},
                           {scan::kF2, [&] { BookingPage(view); }},
                           {scan::kF4, [&] { VacationPage(view); }},
                           {scan::kF5, [&] { PrintAccountYear(view); }},
                           {scan::kF6, [&] { SettingsPage(view); }},
                           {scan::kF7, [&] { HolidayPage(view); }},
                           {scan::kF8, [&] { CheckPage(view); }}}});
}

}  // namespace

std::optional<std::string> AccountScreen(Program& program, const MaskEntry& typed) {
  ScreenState& state = program.screen;
  const SavedScreen saved(state.platform.Screen());
  SetCursorVisible(state, false);
  const CalendarDate today = state.platform.Today();
  AccountView view(program, today, typed, FirstYear(typed, today));
  // A file of the account that cannot be read (when the account opens, or read again on a
  // page) closes the account, never the program: the mask comes back as it was.
  std::optional<std::string> fault = RefusalOf([&] {
    view.Reload();
    RunYearPage(view);
  });
  saved.RestoreTo(state.platform.Screen());
  SetCursorVisible(state, true);
  return fault;
}

}  // namespace horalis
