// The J/N question and the time a stamping command asks on the terminal, as lines typed.
#include "stamp/terminal_questions.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace horalis {
namespace {

// Each row gives the typed lines, the answer and how often the question appears. "\nx\nJ\n" needs
// three questions, because the blank line and the x are no answer. "y\n" needs two: the y is
// refused, and the second question meets the end of the input.
TEST(TerminalQuestions, YesOrNoAsksUntilItIsOne) {
  struct Case {
    std::string typed;
    std::optional<bool> answer;
    int asked;  // how many times the question was shown
  };
  const Case cases[] = {
      {"J\n", true, 1},         {"j\n", true, 1},      {"ja\n", true, 1},    {" J \n", true, 1},
      {"N\n", false, 1},        {"n\n", false, 1},     {"nein\n", false, 1}, {"\nx\nJ\n", true, 3},
      {"y\n", std::nullopt, 2}, {"", std::nullopt, 1}, {"J", true, 1},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.typed);
    std::ostringstream out;
    EXPECT_EQ(AskYesNo(in, out, "Ersetzen (J/N)?"), c.answer) << c.typed;
    std::string expected;
    for (int i = 0; i < c.asked; ++i)
      expected += "Ersetzen (J/N)? ";
    // Input that ends without an answer leaves the cursor behind the last question, so a line end
    // is expected there.
    if (!c.answer) expected += "\n";
    EXPECT_EQ(out.str(), expected) << c.typed;
  }
}

TEST(TerminalQuestions, ALineIsTheTextTypedAnEmptyOneIsNone) {
  struct Case {
    std::string typed;
    std::optional<std::string> answer;
  };
  // Blanks and the carriage return around the text are dropped, and a last line without a line end
  // still counts.
  const Case cases[] = {
      {"16:30\n", "16:30"}, {"  16:30 \r\n", "16:30"}, {"16:30", "16:30"},
      {"\n", std::nullopt}, {"   \n", std::nullopt},   {"", std::nullopt},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.typed);
    std::ostringstream out;
    EXPECT_EQ(AskLine(in, out, "Gehtzeit (HH:MM):"), c.answer) << c.typed;
    EXPECT_TRUE(out.str().starts_with("Gehtzeit (HH:MM): ")) << c.typed;
  }
}

}  // namespace
}  // namespace horalis
