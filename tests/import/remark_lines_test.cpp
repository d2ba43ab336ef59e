// A remark over the five remark lines: broken at blanks, a long word cut, never cut short.
#include "import/remark_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace horalis::testing {
namespace {

// Pads to the 52 cells of a full remark line, so the cases compare whole lines with their trailing
// blanks. `text` must hold at most 52 bytes: the subtraction is unsigned, so 53 would wrap to a
// huge count and the string constructor would throw.
std::string Line(const std::string& text) {
  return text + std::string(52 - text.size(), ' ');
}

TEST(RemarkLines, AsTheMaskTakesThem) {
  const std::string fiftyTwo = std::string(52, 'x');
  struct Case {
    const char* what;
    std::string remark;
    // Code page 437 bytes, not UTF-8: Ü is the one byte 9A and Ä the one byte 8E, so bytes and
    // cells count alike.
    std::array<std::string, 5> lines;
  };
  const Case cases[] = {
      {"empty", "", {Line(""), Line(""), Line(""), Line(""), Line("")}},
      {"short, in capitals, trailing blanks dropped",
       "Frühschicht  ",
       {Line("FR\x9AHSCHICHT"), Line(""), Line(""), Line(""), Line("")}},
      {"exactly one line",
       fiftyTwo,
       {std::string(52, 'X'), Line(""), Line(""), Line(""), Line("")}},
      {"broken at the last blank that fits",
       std::string(40, 'a') + " " + std::string(11, 'b') + " cc",
       {Line(std::string(40, 'A') + " " + std::string(11, 'B')), Line("CC"), Line(""), Line(""),
        Line("")}},
      {"a blank right behind the 52nd character",
       fiftyTwo + " rest",
       {std::string(52, 'X'), Line("REST"), Line(""), Line(""), Line("")}},
      {"a word longer than a line is cut",
       std::string(60, 'w'),
       {std::string(52, 'W'), Line(std::string(8, 'W')), Line(""), Line(""), Line("")}},
      {"an umlaut is one cell",
       std::string(51, 'u') + "ä",
       {std::string(51, 'U') + "\x8e", Line(""), Line(""), Line(""), Line("")}},
      {"line ends and tabs become blanks",
       "eins\r\nzwei\tdrei",
       {Line("EINS  ZWEI DREI"), Line(""), Line(""), Line(""), Line("")}},
      {"five full lines",
       fiftyTwo + fiftyTwo + fiftyTwo + fiftyTwo + fiftyTwo,
       {std::string(52, 'X'), std::string(52, 'X'), std::string(52, 'X'), std::string(52, 'X'),
        std::string(52, 'X')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto lines = RemarkLinesOf(c.remark);
    // Must stop the test here, as the loop below dereferences the result.
    ASSERT_TRUE(lines);
    for (std::size_t line = 0; line < 5; ++line)
      EXPECT_EQ((*lines)[line], c.lines[line]) << "line " << line + 1;
  }
}

// Five lines hold 5 * 52 = 260 cells. One character more gives no lines at all instead of the
// first 260.
TEST(RemarkLines, WhatDoesNotFitIsNeverCutShort) {
  const std::string fiftyTwo = std::string(52, 'x');
  EXPECT_FALSE(RemarkLinesOf(fiftyTwo + fiftyTwo + fiftyTwo + fiftyTwo + fiftyTwo + "y"));
  std::string words;
  // The length alone does not decide. "Besprechung " takes 12 cells, so a line holds four words
  // (48 cells) and a fifth would end at cell 59; five lines take 20 of the 30 words.
  for (int i = 0; i < 30; ++i)
    words += "Besprechung ";
  EXPECT_FALSE(RemarkLinesOf(words));
  // Trailing blanks beyond the five lines are no text.
  EXPECT_TRUE(RemarkLinesOf(fiftyTwo + fiftyTwo + fiftyTwo + fiftyTwo + fiftyTwo + "   "));
}

}  // namespace
}  // namespace horalis::testing
