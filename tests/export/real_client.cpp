/*
 * Searches PATH for a program and turns its absence into an exit code for the test's main.
 */
#include "real_client.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string_view>

namespace horalis::testing {

std::optional<std::string> FindOnPath(std::initializer_list<const char*> names) {
  const char* const path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  for (const char* name : names) {
    // A fresh stream for each name makes the order of names count before the order of folders.
    std::istringstream folders(path);
    for (std::string folder; std::getline(folders, folder, ':');) {
      // An empty entry in PATH means the current folder.
      const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
  }
  return std::nullopt;
}

int ClientMissing(const std::string& why) {
  const char* const ci = std::getenv("CI");
  // Only the exact value "true" makes a missing client a failure.
  if (ci != nullptr && std::string_view(ci) == "true") {
    std::cout << why << ": failed, CI must run this test\n";
    return 1;
  }
  std::cout << why << ": skipped\n";
  return 77;
}

}  // namespace horalis::testing
