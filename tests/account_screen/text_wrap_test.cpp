// The texts of the check page longer than their cells: broken at blanks into lines, or
// shortened at a blank with " ..." behind; a word is never cut where a blank can be used.
#include "account_screen/text_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace horalis::testing {
namespace {

TEST(TextWrap, LinesBrokenAtBlanks) {
  struct Case {
    const char* text;
    std::size_t width;
    std::vector<std::string> lines;
  } cases[] = {
      {"", 10, {""}},
      {"fits exactly", 12, {"fits exactly"}},
      {"one blank too many", 17, {"one blank too", "many"}},
      {"Pause 0:00 Std. abgezogen, 0:30 Std. noetig",
       20,
       {"Pause 0:00 Std.", "abgezogen, 0:30 Std.", "noetig"}},
      {"the blank right at the end of the line",
       9,
       {"the blank", "right at", "the end", "of the", "line"}},
      {"Friedensfest", 5, {"Fried", "ensfe", "st"}},
      {"a Friedensfest", 5, {"a", "Fried", "ensfe", "st"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WrappedAtBlanks(c.text, c.width), c.lines) << '"' << c.text << "\" in " << c.width;
}

TEST(TextWrap, ShortenedAtABlank) {
  struct Case {
    const char* text;
    std::size_t width;
    std::string shown;
  } cases[] = {
      {"fits", 4, "fits"},
      {"Feiertag Heilige Drei Koenige ohne gespeicherten Tag", 50,
       "Feiertag Heilige Drei Koenige ohne ..."},
      {"one two three", 12, "one two ..."},
      {"one two three", 11, "one two ..."},
      {"one two three", 10, "one ..."},
      {"Friedensfest", 8, "Frie ..."},
  };
  for (const Case& c : cases) {
    const std::string shown = ShortenedAtBlank(c.text, c.width);
    EXPECT_EQ(shown, c.shown) << '"' << c.text << "\" in " << c.width;
    EXPECT_LE(shown.size(), c.width);
  }
}

}  // namespace
}  // namespace horalis::testing
