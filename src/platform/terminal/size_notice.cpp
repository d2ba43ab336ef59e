#include "platform/terminal/size_notice.h"

#include <cstddef>
#include <string>

#include "common/utf8.h"
#include "platform/text_screen.h"

namespace horalis {

namespace {

// Characters of a UTF-8 text (the bytes that do not continue a sequence).
std::size_t Width(const std::string& text) {
  std::size_t count = 0;
  for (const char byte : text) {
    if (!utf8::IsContinuation(static_cast<unsigned char>(byte))) ++count;
  }
  return count;
}

// Cuts a unit that is wider than a line into line-wide pieces.
std::vector<std::string> SplitWord(const std::string& word, std::size_t width) {
  std::vector<std::string> pieces(1);
  for (const char c : word) {
    const bool startsCharacter = !utf8::IsContinuation(static_cast<unsigned char>(c));
    if (startsCharacter && Width(pieces.back()) == width) {
      pieces.emplace_back();
      if (c == ' ') continue;  // a cut at a blank starts the next piece after it
    }
    pieces.back() += c;
  }
  return pieces;
}

}  // namespace

bool TerminalFitsScreen(int columns, int rows) {
  return columns >= kScreenColumns && rows >= kScreenRows;
}

std::vector<std::string> TooSmallNotice(int columns, int rows) {
  // The wrapping units: words, and the two sizes, which stay on one line where they fit.
  const auto size = [](int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
  };
  const std::vector<std::string> units = {"Das",
                                          "Terminal",
                                          "ist",
                                          "zu",
                                          "klein:",
                                          "HORALIS",
                                          "braucht",
                                          "mindestens",
                                          size(kScreenColumns, kScreenRows),
                                          "Zeichen,",
                                          "es",
                                          "hat",
                                          size(columns, rows) + ".",
                                          "Bitte",
                                          "das",
                                          "Fenster",
                                          "vergrößern."};
  const std::size_t width = columns > 0 ? static_cast<std::size_t>(columns) : 1;
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& unit : units) {
    for (const std::string& piece : SplitWord(unit, width)) {
      if (!line.empty() && Width(line) + 1 + Width(piece) > width) {
        lines.push_back(line);
        line.clear();
      }
      if (!line.empty()) line += ' ';
      line += piece;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace horalis
