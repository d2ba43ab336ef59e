// What the tests that hand an export to a real program (a spreadsheet, a calendar
// library) share: finding the program, and what to do when it is not installed.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

namespace horalis::testing {

// The first of the names found as an executable on PATH, with its folder.
std::optional<std::string> FindOnPath(std::initializer_list<const char*> names);

// The exit code of a test program whose real client is missing: 77, which ctest counts as
// skipped, but 1 under CI=true, where every client must be installed and the test must
// prove what it proves. Says why on standard output.
int ClientMissing(const std::string& why);

}  // namespace horalis::testing
