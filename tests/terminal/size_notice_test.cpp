#include "platform/terminal/size_notice.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace horalis {
namespace {

std::size_t CharacterCount(const std::string& utf8) {
  std::size_t count = 0;
  for (const char byte : utf8) {
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line;
  return text;
}

std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

TEST(SizeNoticeTest, OnlyTerminalsOfAtLeast80By25FitTheScreen) {
  struct Case {
    int columns;
    int rows;
    bool fits;
  };
  const Case cases[] = {{80, 25, true},  {200, 60, true}, {79, 25, false},
                        {80, 24, false}, {79, 24, false}, {0, 0, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(TerminalFitsScreen(c.columns, c.rows), c.fits) << c.columns << " x " << c.rows;
  }
}

TEST(SizeNoticeTest, NoticeIsWrappedToTheTerminalWidthWithoutLosingText) {
  struct Case {
    int columns;
    int rows;
  };
  // 11 is the width of "vergrößern." in characters (13 in bytes); 4 cuts long words.
  const Case cases[] = {{79, 25}, {80, 10}, {40, 12}, {20, 5}, {11, 30}, {4, 40}};
  for (const Case& c : cases) {
    std::ostringstream expected;
    expected << "Das Terminal ist zu klein: HORALIS braucht mindestens 80 x 25 Zeichen, es hat "
             << c.columns << " x " << c.rows << ". Bitte das Fenster vergrößern.";
    const std::vector<std::string> lines = TooSmallNotice(c.columns, c.rows);
    for (const std::string& line : lines) {
      EXPECT_LE(CharacterCount(line), static_cast<std::size_t>(c.columns))
          << c.columns << " x " << c.rows << ": \"" << line << '"';
      EXPECT_FALSE(line.empty()) << c.columns << " x " << c.rows;
    }
    EXPECT_EQ(WithoutBlanks(Joined(lines)), WithoutBlanks(expected.str()))
        << c.columns << " x " << c.rows;
  }
}

TEST(SizeNoticeTest, WordsAndSizesStayWholeWhereTheyFit) {
  struct Case {
    int columns;
    const char* unit;
  };
  const Case cases[] = {{60, "80 x 25"},     {60, "60 x 20."},   {40, "80 x 25"}, {7, "80 x 25"},
                        {11, "vergrößern."}, {10, "mindestens"}, {79, "80 x 25"}};
  for (const Case& c : cases) {
    const std::vector<std::string> lines = TooSmallNotice(c.columns, 20);
    bool found = false;
    for (const std::string& line : lines)
      found = found || line.find(c.unit) != std::string::npos;
    EXPECT_TRUE(found) << '"' << c.unit << "\" should stay on one line of " << c.columns;
  }
}

}  // namespace
}  // namespace horalis
