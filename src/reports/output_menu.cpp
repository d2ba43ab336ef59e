#include "reports/output_menu.h"

#include <array>
#include <string>

#include "common/cp437.h"
#include "common/keys.h"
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

struct MenuItem {
  std::string_view label;
  int row;
  int barCells;
  void (*report)(Program&, ReportContext&);
};

const std::array<MenuItem, kItems + 1> kMenuItems = {{
    {"", 0, 0, nullptr},
    {"Stundenübersicht (Monat)"_cp, 6, 24, MonthOverview},
    {"Stundenübersicht (Jahr)"_cp, 7, 23, YearOverview},
    {"Gehaltsübersicht (Monat)"_cp, 9, 24, SalaryOverview},
    {"Urlaubstage      (Jahr)", 10, 23, VacationOverview},
    {"Krankheitstage   (Jahr) ", 11, 23, SickDayOverview},
    {"Stundenübersicht (Monat)"_cp, 16, 24, MonthPrintout},
    {"Stundenübersicht (Jahr)"_cp, 17, 23, YearPrintout},
    {"Ende  <ESC>", 21, 11, nullptr},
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
  int highlighted = 0;
  int item = 1;
  for (;;) {
    state.editState = EditState::kNormal;
    if (highlighted != 0) PaintBar(state, highlighted, kAttrNormal);
    PaintBar(state, item, kAttrHighlight);
    highlighted = item;
    state.lastKey = state.platform.ReadKey();
    if (IsControlKey(state, state.lastKey, kEnter)) return item;
    if (IsControlKey(state, state.lastKey, kEsc)) return 0;
    if (state.lastKey != 0) continue;
    state.lastKey = state.platform.ReadKey();
    if (state.lastKey == scan::kUp) item = item == 1 ? kItems : item - 1;
    if (state.lastKey == scan::kDown) item = item == kItems ? 1 : item + 1;
  }
}

}  // namespace

void OutputMenu(Program& program) {
  ScreenState& state = program.screen;
  SetCursorVisible(state, false);
  const SavedScreen saved(state.platform.Screen());
  DrawMenu(state);
  ReportContext context;
  const int item = ChooseItem(state);
  if (item != 0 && kMenuItems[static_cast<std::size_t>(item)].report != nullptr) {
    kMenuItems[static_cast<std::size_t>(item)].report(program, context);
  }
  saved.RestoreTo(state.platform.Screen());
  SetCursorVisible(state, true);
}

}  // namespace horalis
