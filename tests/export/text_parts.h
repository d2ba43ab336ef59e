// What the export's tests look for in an output: a part anywhere in it, and the words of
// a text (a screen row or a line) separated by blanks.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace horalis::testing {

inline bool Holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

inline std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;)
    words.push_back(word);
  return words;
}

}  // namespace horalis::testing
