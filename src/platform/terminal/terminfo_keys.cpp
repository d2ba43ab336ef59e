#include "platform/terminal/terminfo_keys.h"

#include <string>
#include <utility>

#include "common/keys.h"
#include "platform/terminal/terminal_description.h"

namespace horalis {

namespace {

struct NamedKey {
  const char* capability = nullptr;
  PcKey key;
};

// The keypad's own capabilities (ka1 ... kc3) are left out on purpose: descriptions give
// the same DEC keypad bytes different names (vt100 calls ESC O q the upper left key, xterm
// calls it the lower left one), so the keypad is known by its bytes alone.
constexpr NamedKey kNamedKeys[] = {
    {"kf1", {true, scan::kF1}},
    {"kf2", {true, scan::kF2}},
    {"kf3", {true, scan::kF3}},
    {"kf4", {true, scan::kF4}},
    {"kf5", {true, scan::kF5}},
    {"kf6", {true, scan::kF6}},
    {"kf7", {true, scan::kF7}},
    {"kf8", {true, scan::kF8}},
    {"kf9", {true, scan::kF9}},
    {"kf10", {true, scan::kF10}},
    {"kf11", {true, scan::kF11}},
    {"kf12", {true, scan::kF12}},
    {"kcuu1", {true, scan::kUp}},
    {"kcud1", {true, scan::kDown}},
    {"kcub1", {true, scan::kLeft}},
    {"kcuf1", {true, scan::kRight}},
    {"khome", {true, scan::kHome}},
    {"kend", {true, scan::kEnd}},
    {"kpp", {true, scan::kPgUp}},
    {"knp", {true, scan::kPgDn}},
    {"kich1", {true, scan::kInsert}},
    {"kdch1", {true, scan::kDelete}},
    {"kent", {false, 13}},
};

}  // namespace

std::vector<KeySequence> TerminfoKeySequences() {
  std::vector<KeySequence> sequences;
  for (const NamedKey& named : kNamedKeys) {
    std::string value = StringCapability(named.capability);
    if (value.empty()) continue;
    sequences.push_back({std::move(value), named.key});
  }
  return sequences;
}

}  // namespace horalis
