#include "platform/terminal/standard_streams.h"

#include <unistd.h>

namespace horalis {

std::optional<std::string> MissingTerminal() {
  const char* stream = nullptr;
  if (::isatty(STDIN_FILENO) == 0) {
    stream = "Standardeingabe";
  } else if (::isatty(STDOUT_FILENO) == 0) {
    stream = "Standardausgabe";
  } else {
    return std::nullopt;
  }
  return std::string("Die ") + stream +
         " ist kein Terminal. HORALIS braucht ein Terminal für Bildschirm und Tastatur; "
         "bitte ohne Umleitung starten.";
}

}  // namespace horalis
