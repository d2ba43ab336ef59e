#include "account_screen/key_bar.h"

#include <string>

#include "platform/text_screen.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"

namespace horalis {
namespace {

constexpr int kRow = 24;

}  // namespace

void ClearKeyBar(ScreenState& state) {
  Console& console = state.console;
  SetMaskColours(state);
  console.Window(1, 1, kScreenColumns, kScreenRows);
  console.WriteAt(1, kRow, std::string(kScreenColumns, ' '));
}

void DrawKeyBar(ScreenState& state, std::initializer_list<KeyLabel> keys) {
  Console& console = state.console;
  ClearKeyBar(state);
  int column = 1;
  for (const KeyLabel& key : keys) {
    console.WriteAt(column, kRow, key.key);
    column += static_cast<int>(key.key.size());
    console.WriteAt(column, kRow, key.label);
    SetAttributeRun(state, column, kRow, static_cast<int>(key.label.size()), kAttrHighlight);
    column += static_cast<int>(key.label.size()) + 1;
  }
}

}  // namespace horalis
