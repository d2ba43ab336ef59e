// The password a first start offers, as the build sets it (the cache variable
// HORALIS_DEFAULT_PASSWORD, given to the tests as HORALIS_TEST_DEFAULT_PASSWORD), so that
// the suite passes whatever it is set to.
//
// A password a test writes into a file for days saved under another password holds small
// letters ("other", "older"): the build refuses a default with small letters, so it can
// never be the default. A password a test types must do without small letters (every key
// is taken in capitals); such a test makes sure with a static_assert that it is not the
// default.
#pragma once

#include <string>
#include <string_view>

#ifndef HORALIS_TEST_DEFAULT_PASSWORD
#error "HORALIS_TEST_DEFAULT_PASSWORD must be set by the build"
#endif

namespace horalis::testing {

inline constexpr std::string_view kDefaultPassword = HORALIS_TEST_DEFAULT_PASSWORD;
static_assert(kDefaultPassword.size() == 5, "the default password has five characters");
static_assert(kDefaultPassword.find_first_of("abcdefghijklmnopqrstuvwxyz") ==
                  std::string_view::npos,
              "the default password holds no small letters");

// A wrong password to type: the default with its last character changed.
inline std::string DefaultPasswordOneKeyOff() {
  std::string password(kDefaultPassword);
  password.back() = password.back() == '7' ? '8' : '7';
  return password;
}

}  // namespace horalis::testing
