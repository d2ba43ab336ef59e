// The password an export asks for first, taken as the program takes it at its start: at
// most five keys, each upper-cased (a-z only), Enter ending early, Esc cancelling. The
// entry is compared exactly with the current password.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace horalis {

inline constexpr std::size_t kPasswordKeys = 5;

// The keys of the password entry, one at a time (code page 437 bytes).
class PasswordKeys {
 public:
  enum class State { kOpen, kDone, kCancelled };

  State Take(std::uint8_t key);
  State Current() const { return state_; }
  const std::string& Entry() const { return entry_; }

 private:
  State state_ = State::kOpen;
  std::string entry_;
};

// The entry of a line of text (UTF-8, the line end left off) typed as keys: characters
// without a code page 437 byte are dropped, keys after the fifth ignored. Nothing when the
// line holds Esc before the entry is complete.
std::optional<std::string> PasswordFromLine(std::string_view line);

// The first line of a stream that is not a terminal; nothing when the stream holds no
// line at all.
std::optional<std::string> PasswordFromStream(std::istream& in);

// Asks on the terminal `fd` with the prompt on stderr; the keys are read without echo
// (a star for each). The terminal is restored afterwards, and also when a signal ends the
// program meanwhile. Nothing when the user pressed Esc or the input ended. When the echo
// cannot be switched off, no key is read and a std::runtime_error says so: the password
// would be shown in clear.
std::optional<std::string> PasswordFromTerminal(int fd);

}  // namespace horalis
