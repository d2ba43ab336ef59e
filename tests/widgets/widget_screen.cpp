#include "widget_screen.h"

#include "common/cp437.h"
#include "screen/screen_text.h"

namespace horalis::testing {

WidgetScreen::WidgetScreen() {
  SetMaskColours(Screen());
  Screen().console.ClearWindow();
}

void WidgetScreen::OpenField(int column, int row, std::string_view text) {
  Console& console = Screen().console;
  const std::string cells = Utf8ToCp437(text);
  console.Window(1, 1, kScreenColumns, kScreenRows);
  console.WriteAt(column, row, cells);
  console.Window(column, row, column + static_cast<int>(cells.size()), row);
}

}  // namespace horalis::testing
