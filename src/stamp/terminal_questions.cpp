/*
 * Asks a question on one stream and reads the typed line from another. Both public functions go
 * through ReadAnswer, which trims the line and reports the input's end as no value, so they can
 * tell it from an empty line.
 */
#include "stamp/terminal_questions.h"

namespace horalis {
namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  // A blank line has to leave here, as substr throws for a start of npos.
  if (first == std::string::npos) return {};
  // For two blanks, "08:15" and a carriage return, first is 2 and the last kept index 6, so 5
  // characters remain.
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The line typed after the prompt; nothing at the input's end.
std::optional<std::string> ReadAnswer(std::istream& in, std::ostream& out,
                                      const std::string& prompt) {
  out << prompt << ' ' << std::flush;
  std::string line;
  if (!std::getline(in, line)) {
    out << '\n' << std::flush;  // the shell's prompt on a line of its own
    return std::nullopt;
  }
  return Trimmed(line);
}

}  // namespace

std::optional<bool> AskYesNo(std::istream& in, std::ostream& out, const std::string& question) {
  for (;;) {
    const std::optional<std::string> answer = ReadAnswer(in, out, question);
    // Without this return, an ended input would make the loop ask forever.
    if (!answer) return std::nullopt;
    if (*answer == "J" || *answer == "j" || *answer == "ja" || *answer == "Ja") return true;
    if (*answer == "N" || *answer == "n" || *answer == "nein" || *answer == "Nein") return false;
  }
}

std::optional<std::string> AskLine(std::istream& in, std::ostream& out, const std::string& prompt) {
  std::optional<std::string> answer = ReadAnswer(in, out, prompt);
  if (!answer || answer->empty()) return std::nullopt;
  return answer;
}

}  // namespace horalis
