/*
 * Checks how the printer is chosen: a HORALIS_PRINTER that is set and not empty wins, otherwise
 * the default passed in is returned. Each case sets the variable through PrinterVariable, which
 * restores it afterwards.
 */
#include "platform/chosen_printer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace horalis {
namespace {

// Sets HORALIS_PRINTER (or removes it) for one test and puts back what was there.
class PrinterVariable {
 public:
  explicit PrinterVariable(const char* value) {
    // Copied before the variable is changed, because the pointer from getenv may not survive
    // setenv or unsetenv.
    if (const char* before = ::getenv("HORALIS_PRINTER")) previous_ = before;
    if (value != nullptr) {
      ::setenv("HORALIS_PRINTER", value, 1);
    } else {
      ::unsetenv("HORALIS_PRINTER");
    }
  }
  ~PrinterVariable() {
    if (previous_) {
      ::setenv("HORALIS_PRINTER", previous_->c_str(), 1);
    } else {
      ::unsetenv("HORALIS_PRINTER");
    }
  }
  PrinterVariable(const PrinterVariable&) = delete;
  PrinterVariable& operator=(const PrinterVariable&) = delete;

 private:
  // Empty optional: the variable was not set, which differs from set to an empty string.
  std::optional<std::string> previous_;
};

TEST(ChosenPrinter, TheEnvironmentOverridesTheBuildDefaultUnlessEmpty) {
  struct Case {
    const char* variable;  // nullptr: not set
    std::string chosen;
  } cases[] = {
      {nullptr, "/dev/lp0"},
      {"", "/dev/lp0"},
      {"elsewhere.prn", "elsewhere.prn"},
      {"/dev/usb/lp0", "/dev/usb/lp0"},
      {"|iconv -f CP437 -t UTF-8 | lp", "|iconv -f CP437 -t UTF-8 | lp"},
      {" ", " "},  // only an empty value is "not set"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable ? c.variable : "(not set)");
    // Needs a name: a temporary would restore the variable before ChosenPrinter reads it.
    const PrinterVariable variable(c.variable);
    EXPECT_EQ(ChosenPrinter("/dev/lp0"), c.chosen);
  }
}

}  // namespace
}  // namespace horalis
