/*
 * Runs a page by drawing it, reading one key and acting on it, over and over. RunPage takes the
 * leaving keys itself before Act sees them, so these skip the page's done.
 */
#include "widgets/page_loop.h"

#include "screen/typed_keys.h"

namespace horalis {

namespace {

// Acts on a key other than Esc and F10.
void Act(const Page& page, const KeyPress& key) {
  if (key.IsControl(kEnter)) {
    if (page.enter) page.enter();
    return;
  }
  if (!key.IsExtended()) return;
  if (key.Code() == scan::kF3) {
    page.help();
    return;
  }
  // The first entry with the code wins, and its return keeps the key from the list.
  for (const PageKey& pageKey : page.keys) {
    if (pageKey.scanCode != key.Code()) continue;
    pageKey.action();
    return;
  }
  if (page.list != nullptr) page.list->Move(key);
}

}  // namespace

void RunPage(ScreenState& state, const Page& page) {
  for (;;) {
    page.draw();
    const KeyPress key = ReadKeyPress(state.platform);
    if (key.IsControl(kEsc) || key.IsScanCode(scan::kF10)) return;
    Act(page, key);
    // Calling an empty std::function throws, hence the test first.
    if (page.done && page.done()) return;
  }
}

}  // namespace horalis
