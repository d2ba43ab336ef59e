/*
 * One table drives the drawing, the bar and the choice of report. OutputMenu copies the screen,
 * ChooseItem returns an item number, and RunItem asks for that item's period, builds a fresh
 * ReportContext from it and calls the screen report or printout. Prompts and reports may draw over
 * the menu, because the copied screen is put back after them on every path, Esc included.
 */
#include "reports/output_menu.h"

#include <array>
#include <optional>
#include <string>

#include "common/cp437.h"
#include "reports/period_prompt.h"
#include "reports/report_screen.h"
#include "reports/reports.h"
#include "screen/attributes.h"
#include "screen/saved_screen.h"
#include "screen/screen_text.h"
#include "screen/typed_keys.h"

namespace horalis {
namespace {

constexpr int kColumn = 26;
constexpr int kItems = 8;

// The period an item's prompt asks for.
enum class Period { kNone, kMonth, kYear };

// An entry with a period needs either show or print, since RunItem calls print whenever show is
// null.
struct MenuItem {
  std::string_view label;
  int row;
  // Screen cells, not UTF-8 bytes: ü takes one cell, so "Stundenübersicht (Monat)" gives 24.
  int barCells;
  Period period;
  void (*show)(Program&, ReportContext&) = nullptr;                      // a report on the screen
  std::optional<KeyPress> (*print)(Program&, ReportContext&) = nullptr;  // a printout
};

// The blank entry 0 lets items 1 to 8 index the table directly; DrawMenu skips it, and ChooseItem
// keeps 0 for Esc.
const std::array<MenuItem, kItems + 1> kMenuItems = {{
    {"", 0, 0, Period::kNone},
    {"Stundenübersicht (Monat)"_cp, 6, 24, Period::kMonth, MonthOverview},
    {"Stundenübersicht (Jahr)"_cp, 7, 23, Period::kYear, YearOverview},
    {"Gehaltsübersicht (Monat)"_cp, 9, 24, Period::kMonth, SalaryOverview},
    {"Urlaubstage      (Jahr)", 10, 23, Period::kYear, VacationOverview},
    {"Krankheitstage   (Jahr) ", 11, 23, Period::kYear, SickDayOverview},
    {"Stundenübersicht (Monat)"_cp, 16, 24, Period::kMonth, nullptr, MonthPrintout},
    {"Stundenübersicht (Jahr)"_cp, 17, 23, Period::kYear, nullptr, YearPrintout},
    {"Ende  <ESC>", 21, 11, Period::kNone},
}};

void DrawMenu(ScreenState& state) {
  ClearArea(state, 2, 4, 79, 22);
  ClearArea(state, 1, 24, 80, 24);
  WriteAt(state, kColumn, 4, "BILDSCHIRMAUSGABE  :");
  WriteAt(state, kColumn, 5, std::string(20, '\xC4'));
  WriteAt(state, kColumn, 14, "DRUCKERAUSGABE  :");
  WriteAt(state, kColumn, 15, std::string(17, '\xC4'));
  for (int item = 1; item <= kItems; ++item) {
    const MenuItem& entry = kMenuItems[static_cast<std::size_t>(item)];
    WriteAt(state, kColumn, entry.row, entry.label);
  }
}

void PaintBar(ScreenState& state, int item, std::uint8_t attribute) {
  const MenuItem& entry = kMenuItems[static_cast<std::size_t>(item)];
  SetAttributeRun(state, kColumn, entry.row, entry.barCells, attribute);
}

// Moves the bar until Enter or Esc; returns the item chosen with Enter, or 0 after Esc.
int ChooseItem(ScreenState& state) {
  // 0 means that no bar is painted yet, so the first pass has none to remove.
  int highlighted = 0;
  int item = 1;
  for (;;) {
    if (highlighted != 0) PaintBar(state, highlighted, kAttrNormal);
    PaintBar(state, item, kAttrHighlight);
    highlighted = item;
    const KeyPress key = ReadKeyPress(state.platform);
    if (key.IsControl(kEnter)) return item;
    if (key.IsControl(kEsc)) return 0;
    // The bar wraps at both ends: Up on item 1 goes to 8, Down on item 8 goes to 1. Any other key
    // repaints the same item.
    if (key.IsScanCode(scan::kUp)) item = item == 1 ? kItems : item - 1;
    if (key.IsScanCode(scan::kDown)) item = item == kItems ? 1 : item + 1;
  }
}

// The item chosen with Enter: its prompt, then its report. Returns the last key read.
KeyPress RunItem(Program& program, const MenuItem& item, const CalendarDate& today) {
  // "Ende" leaves here and counts as Enter; its show and print are both null and must not be
  // reached.
  if (item.period == Period::kNone) return kEnterKey;
  const std::optional<ReportPeriod> period = item.period == Period::kMonth
                                                 ? AskMonth(program.screen, today)
                                                 : AskYear(program.screen, today);
  if (!period) return kEscKey;
  ReportContext context = ContextFor(*period);
  if (item.show != nullptr) {
    item.show(program, context);
    return kEnterKey;
  }
  // No key comes back when the printer dialog read none; that counts as Enter.
  return item.print(program, context).value_or(kEnterKey);
}

}  // namespace

KeyPress OutputMenu(Program& program, const CalendarDate& today) {
  ScreenState& state = program.screen;
  SetCursorVisible(state, false);
  // The copy has to be taken before DrawMenu clears the area.
  const SavedScreen saved(state.platform.Screen());
  DrawMenu(state);
  const int item = ChooseItem(state);
  const KeyPress lastKey =
      item == 0 ? kEscKey : RunItem(program, kMenuItems[static_cast<std::size_t>(item)], today);
  saved.RestoreTo(state.platform.Screen());
  SetCursorVisible(state, true);
  return lastKey;
}

}  // namespace horalis
