// The physical lines of an export whose lines must end with CR LF (CSV, iCalendar).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace horalis::testing {

// The lines of the text, each without its line end; a line end that is not CR LF, a lone
// CR, or a text that does not end with CR LF fails the test.
inline std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) {
    EXPECT_TRUE(end > begin && text[end - 1] == '\r') << "a LF without CR: line " << lines.size();
    lines.push_back(text.substr(begin, end > begin ? end - begin - 1 : 0));
    EXPECT_EQ(lines.back().find('\r'), std::string::npos) << "a lone CR: " << lines.back();
  }
  EXPECT_EQ(begin, text.size()) << "the last line has no CR LF";
  return lines;
}

}  // namespace horalis::testing
