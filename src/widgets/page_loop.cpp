#include "widgets/page_loop.h"

#include "screen/typed_keys.h"

namespace horalis {

void RunPage(ScreenState& state, const Page& page) {
  for (;;) {
    page.draw();
    const KeyPress key = ReadKeyPress(state.platform);
    if (key.IsControl(kEsc) || key.IsScanCode(scan::kF10)) return;
    if (!key.IsExtended()) continue;
    if (key.Code() == scan::kF3) {
      page.help();
      continue;
    }
    bool taken = false;
    for (const PageKey& pageKey : page.keys) {
      if (pageKey.scanCode != key.Code()) continue;
      pageKey.action();
      taken = true;
      break;
    }
    if (!taken && page.list != nullptr) page.list->Move(key);
  }
}

}  // namespace horalis
