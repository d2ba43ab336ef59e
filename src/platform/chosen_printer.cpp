#include "platform/chosen_printer.h"

#include <cstdlib>

namespace horalis {

std::string ChosenPrinter(const char* buildDefault) {
  const char* chosen = std::getenv("HORALIS_PRINTER");
  // An empty variable is one that was cleared, not a printer without a name.
  if (chosen == nullptr || *chosen == '\0') return buildDefault;
  return chosen;
}

}  // namespace horalis
