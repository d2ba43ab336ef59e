// The loop of a page that a key opened: draw, read a key, act on it, until Esc (or F10)
// goes back, or the page says it is done. F3 is the page's help, the page's own keys come
// from a table, Enter opens what the page opens with it, and the cursor keys left over move
// the page's list, if it has one.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "screen/screen_state.h"
#include "widgets/scrolled_list.h"

namespace horalis {

// An extended key of the page and what it does; the page is drawn again afterwards.
struct PageKey {
  std::uint8_t scanCode;
  std::function<void()> action;
};

struct Page {
  std::function<void()> draw;  // the whole page, before every key
  std::function<void()> help;  // F3
  std::vector<PageKey> keys;   // before the list's keys: a page may take PgUp
  ScrolledList* list = nullptr;
  std::function<void()> enter = nullptr;  // Enter; nothing on a page that takes no Enter
  // Asked after every key acted on: true ends the page as Esc does (a page it opened
  // asked to leave the screen).
  std::function<bool()> done = nullptr;
};

// Runs the page until Esc or F10, or until `done` says so. Characters and keys that mean
// nothing here are read and ignored.
void RunPage(ScreenState& state, const Page& page);

}  // namespace horalis
