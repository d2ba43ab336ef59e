// The account's month of days: a line per day, its bookings below it, a week line under
// the last day of each week, in a list with a bar; the months before and after with PgUp
// and PgDn, F2 takes the day under the bar to the main mask.
#include <algorithm>

#include "account_screen/account_pages.h"
#include "account_screen/key_bar.h"
#include "account_screen/month_lines.h"
#include "common/cp437.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "widgets/page_loop.h"

namespace horalis {
namespace {

constexpr int kListColumn = 3;
constexpr int kHeadingRow = 5;
constexpr int kFirstListRow = 6;
constexpr int kListRows = 15;  // rows 6 to 20, above the message row

struct MonthList {
  std::vector<MonthLine> lines;
  ScrolledList scroll{kListRows};

  // The lines of the month shown, the bar on today's day in today's month, else on the
  // first day.
  void Read(const AccountView& view) {
    lines = MonthLines(*view.account, view.year, view.month,
                       view.program.settings.parameterRecord[ParameterSlot::workBegin]);
    scroll.Reset();
    scroll.SetCount(static_cast<int>(lines.size()));
    const auto today = std::find_if(lines.begin(), lines.end(),
                                    [&](const MonthLine& line) { return line.date == view.today; });
    if (today != lines.end()) scroll.Select(static_cast<int>(today - lines.begin()));
  }
};

std::uint8_t AttributeOf(const MonthList& list, int index) {
  if (list.scroll.IsSelected(index)) return kAttrHighlight;
  return list.lines[static_cast<std::size_t>(index)].kind == MonthLineKind::kMissing ? kAttrNotice
                                                                                     : kAttrNormal;
}

void DrawList(ScreenState& state, const MonthList& list) {
  Console& console = state.console;
  for (int row = 0; row < kListRows; ++row) {
    const int index = list.scroll.Top() + row;
    const int screenRow = kFirstListRow + row;
    const bool there = index < list.scroll.Count();
    console.WriteAt(kListColumn, screenRow,
                    there ? list.lines[static_cast<std::size_t>(index)].text
                          : std::string(kMonthLineWidth, ' '));
    SetAttributeRun(state, kListColumn, screenRow, static_cast<int>(kMonthLineWidth),
                    there ? AttributeOf(list, index) : kAttrNormal);
  }
}

void DrawPage(AccountView& view, const MonthList& list) {
  ScreenState& state = view.program.screen;
  DrawPageFrame(state, MonthTitle(view.year, view.month));
  state.console.WriteAt(44, 4, MonthOpeningLine(*view.account, view.year, view.month));
  state.console.WriteAt(kListColumn, kHeadingRow, MonthHeading());
  SetAttributeRun(state, kListColumn, kHeadingRow, static_cast<int>(kMonthLineWidth),
                  kAttrHighlight);
  DrawList(state, list);
  ShowPageHelp(state, std::string("Tag mit <\x18><\x19>, zum Tag in der Maske mit F2, Monat mit "
                                  "<PgUp>/<PgDn>"_cp));
  DrawKeyBar(state, {{"F2", "ZUM TAG"},
                     {"F3", "HILFE"},
                     {"F5", "DRUCK"},
                     {"PGUP", "VORMONAT"},
                     {"PGDN", "FOLGEMONAT"},
                     {"ESC", "ZURÜCK"_cp}});
}

// PgUp and PgDn: the month before or after, across the turn of a year, within the years
// 1 to 9999.
void StepMonth(AccountView& view, int step) {
  const int months = std::clamp(view.year * 12 + view.month - 1 + step, 12, 9999 * 12 + 11);
  view.year = months / 12;
  view.month = months % 12 + 1;
}

}  // namespace

std::optional<CalendarDate> MonthPage(AccountView& view) {
  ScreenState& state = view.program.screen;
  MonthList list;
  list.Read(view);
  std::optional<CalendarDate> chosen;
  const auto step = [&](int months) {
    StepMonth(view, months);
    list.Read(view);
  };
  RunPage(state, {.draw = [&] { DrawPage(view, list); },
                  .help = [&] { ShowAccountHelp(state); },
                  .keys = {{scan::kPgUp, [&] { step(-1); }},
                           {scan::kPgDn, [&] { step(1); }},
                           {scan::kF2,
                            [&] {
                              chosen =
                                  list.lines[static_cast<std::size_t>(list.scroll.Selected())].date;
                            }},
                           {scan::kF5, [&] { PrintAccountMonth(view); }}},
                  .list = &list.scroll,
                  .done = [&] { return chosen.has_value(); }});
  return chosen;
}

}  // namespace horalis
