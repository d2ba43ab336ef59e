/*
 * Collects a password key by key until it is done or cancelled. Once the state has left kOpen,
 * neither it nor the entry changes any more, so later keys and erasures have no effect. The line
 * and stream readers feed the same key rules.
 */
#include "common/password_keys.h"

#include <string>

#include "common/cp437.h"
#include "common/keys.h"

namespace horalis {

PasswordKeys::State PasswordKeys::Take(std::uint8_t key) {
  if (key == kEsc) return Cancel();
  if (key == kEnter || key == kLineFeed) return End();
  return TakeCharacter(key);
}

PasswordKeys::State PasswordKeys::TakeCharacter(std::uint8_t character) {
  if (state_ != State::kOpen) return state_;
  entry_ += static_cast<char>(UpCase(character));
  // The last allowed character completes the entry without Enter.
  if (entry_.size() == kPasswordKeys) state_ = State::kDone;
  return state_;
}

PasswordKeys::State PasswordKeys::End() {
  if (state_ == State::kOpen) state_ = State::kDone;
  return state_;
}

PasswordKeys::State PasswordKeys::Cancel() {
  if (state_ == State::kOpen) state_ = State::kCancelled;
  return state_;
}

std::size_t PasswordKeys::EraseLast() {
  if (state_ != State::kOpen || entry_.empty()) return 0;
  entry_.pop_back();
  return 1;
}

std::size_t PasswordKeys::EraseAll() {
  if (state_ != State::kOpen) return 0;
  const std::size_t erased = entry_.size();
  entry_.clear();
  return erased;
}

std::optional<std::string> PasswordFromLine(std::string_view line) {
  PasswordKeys keys;
  for (const char byte : Utf8ToCp437(line)) {
    if (keys.Take(static_cast<std::uint8_t>(byte)) != PasswordKeys::State::kOpen) break;
  }
  // A line that runs out early leaves the state open, and its characters still count: "abc" gives
  // "ABC", an empty line an empty entry.
  if (keys.Current() == PasswordKeys::State::kCancelled) return std::nullopt;
  return keys.Entry();
}

std::optional<std::string> PasswordFromStream(std::istream& in) {
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // getline removes only the LF of a CR LF line end.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return PasswordFromLine(line);
}

}  // namespace horalis
