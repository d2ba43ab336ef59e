// Which printer the program prints to. The build names a default; the user's environment
// variable HORALIS_PRINTER, when it is set and not empty, names another one for this run.
// Either is a device path, a file name or "|command" (see PrinterChannel).
#pragma once

#include <string>

namespace horalis {

std::string ChosenPrinter(const char* buildDefault);

}  // namespace horalis
