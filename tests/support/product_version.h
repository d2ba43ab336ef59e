// The program's own version as the build sets it (the project version of the top
// CMakeLists.txt, given to the tests as HORALIS_TEST_VERSION), so that --version is checked
// against the one place that owns it.
#pragma once

#include <string>
#include <string_view>

#ifndef HORALIS_TEST_VERSION
#error "HORALIS_TEST_VERSION must be set by the build"
#endif

namespace horalis::testing {

inline constexpr std::string_view kProductVersion = HORALIS_TEST_VERSION;
static_assert(!kProductVersion.empty() &&
                  kProductVersion.find_first_not_of("0123456789.") == std::string_view::npos,
              "the version is numbers and dots");

// What `PROGRAM --version` prints.
inline std::string VersionLine(std::string_view program) {
  return std::string(program) + " " + std::string(kProductVersion) + "\n";
}

}  // namespace horalis::testing
