/*
 * Compares typed passwords with kept ones as code page 437 bytes, from a table written in UTF-8.
 */
#include "core/password.h"

#include <gtest/gtest.h>

#include <string>

#include "common/cp437.h"

namespace horalis {
namespace {

// Only the kept side is put in capitals, and only beyond a-z: kept "MüLLE" becomes "MÜLLE" and
// matches those keys, while kept "mülle" keeps its small a-z letters and fails. The typed text is
// compared as it stands, so a small ü in it fails even against itself.
TEST(PasswordMatches, TypedInCapitalsAgainstTheKeptPassword) {
  struct Case {
    const char* what;
    const char* kept;   // UTF-8, as the parameter file holds it in code page 437
    const char* typed;  // UTF-8, as the keys gave it after UpCase
    bool matches;
  } cases[] = {
      {"the same keys", "80736", "80736", true},
      {"another key", "80736", "80737", false},
      {"shorter", "80736", "8073", false},
      {"longer", "8073", "80736", false},
      {"capitals kept, capitals typed", "MÜLLE", "MÜLLE", true},
      {"a small umlaut kept, as before it was taken in capitals", "MüLLE", "MÜLLE", true},
      {"every letter beyond a-z counts in capitals", "éåæñç", "ÉÅÆÑÇ", true},
      {"a small a-z kept can never be typed", "mülle", "MÜLLE", false},
      {"ß has no capital", "GROßE", "GROßE", true},
      {"a small umlaut is never typed", "MüLLE", "MüLLE", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PasswordMatches(Utf8ToCp437(c.typed), Utf8ToCp437(c.kept)), c.matches) << c.what;
}

}  // namespace
}  // namespace horalis
