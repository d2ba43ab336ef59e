#include "platform/terminal/terminal_description.h"

// term.h defines the capabilities' names (lines, columns, bell, ...) as macros: it is
// included here only, and nothing below uses such a name.
#include <term.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace horalis {

namespace {

[[noreturn]] void ThrowUnusable(const char* type) {
  if (type == nullptr) type = std::getenv("TERM");
  throw std::runtime_error(std::string("Das Terminal \"") + (type != nullptr ? type : "") +
                           "\" kann nicht benutzt werden.");
}

}  // namespace

TerminalDescription::TerminalDescription(int descriptor, const char* type) {
  int error = 0;
  // setupterm answers 0 (curses' OK) when it has loaded the description.
  if (setupterm(type, descriptor, &error) != 0) ThrowUnusable(type);
  if (StringCapability("cup").empty()) {
    del_curterm(set_curterm(nullptr));
    ThrowUnusable(type);
  }
}

TerminalDescription::~TerminalDescription() {
  del_curterm(set_curterm(nullptr));
}

std::string StringCapability(const char* name) {
  const char* value = tigetstr(name);
  // (char*) -1 names a capability that is not a string.
  if (value == nullptr || reinterpret_cast<std::intptr_t>(value) == -1) return {};
  return value;
}

int NumberCapability(const char* name) {
  const int value = tigetnum(name);
  return value < 0 ? -1 : value;
}

bool FlagCapability(const char* name) {
  return tigetflag(name) > 0;
}

const char* FillParameters(const char* capability, int first, int second) {
  return tiparm(capability, first, second);
}

}  // namespace horalis
