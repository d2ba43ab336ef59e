/*
 * Asks the kernel for the window size, first on the output and then on the input, and falls back
 * to the environment and the terminal description only when neither reports two positive numbers.
 */
#include "platform/terminal/terminal_size.h"

#include <sys/ioctl.h>

#include <cstdlib>

#include "platform/terminal/terminal_description.h"

namespace horalis {

namespace {

// A positive number from the environment, or the description's number.
int SizeFromEnvironment(const char* variable, const char* capability) {
  if (const char* text = std::getenv(variable); text != nullptr) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // The whole text must be a number from 1 to 9999: "120" counts, while "120x", "0" and an empty
    // text fall through to the description.
    if (end != text && *end == '\0' && value > 0 && value < 10000) return static_cast<int>(value);
  }
  return NumberCapability(capability);
}

}  // namespace

std::pair<int, int> TerminalSize(int output, int input) {
  winsize size{};
  for (const int descriptor : {output, input}) {
    if (ioctl(descriptor, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0)
      return {size.ws_col, size.ws_row};
  }
  return {SizeFromEnvironment("COLUMNS", "cols"), SizeFromEnvironment("LINES", "lines")};
}

}  // namespace horalis
