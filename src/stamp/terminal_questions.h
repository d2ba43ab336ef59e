// The questions a stamping command asks on the terminal: a J/N question (replace a stored
// leave time?) and a time (when did you leave that day?). Each is one line typed with the
// terminal's own editing and echo, the question on standard error.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace horalis {

// True for J (or "ja"), false for N (or "nein"), in small letters as well; anything else
// asks again. Nothing when the input ends.
std::optional<bool> AskYesNo(std::istream& in, std::ostream& out, const std::string& question);

// The line typed, blanks around it taken off; nothing for an empty line or the input's end.
std::optional<std::string> AskLine(std::istream& in, std::ostream& out, const std::string& prompt);

}  // namespace horalis
