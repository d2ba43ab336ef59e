// The password that horalis-export and the stamping commands ask for first, taken as the
// program takes it at its start: at most five keys, each upper-cased (a-z only), Enter
// ending early, Esc cancelling. The entry is compared exactly with the current password.
// On a terminal the keys come through PasswordTyping (password_typing.h), which also lets a
// wrong key be taken back.
#pragma once

#include <cstddef>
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

  // A key as a line of text gives it: Esc cancels, Enter (or LF) ends, any other byte is a
  // character of the entry.
  State Take(std::uint8_t key);
  // A character, whatever its byte: a typed glyph such as "♪" shares its byte 13 with Enter.
  State TakeCharacter(std::uint8_t character);
  State End();
  State Cancel();
  // Takes back the last character, or all of them; how many were taken back.
  std::size_t EraseLast();
  std::size_t EraseAll();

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

}  // namespace horalis
