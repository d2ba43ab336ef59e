#include "common/password_typing.h"

#include <cstdint>

#include "common/keys.h"

namespace horalis {
namespace {

constexpr std::uint8_t kCtrlC = 3;
constexpr std::uint8_t kCtrlU = 21;

// Takes a star back on the terminal: back, a blank over it, back again.
std::string Unstar(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i)
    text += "\b \b";
  return text;
}

}  // namespace

// Only the common sequences of today's terminals: the tools read no terminal description.
PasswordTyping::PasswordTyping(CharacterSet characters) : decoder_({}, characters) {}

std::string PasswordTyping::Feed(std::string_view bytes, Clock::time_point now) {
  if (Current() != PasswordKeys::State::kOpen) return {};
  decoder_.Feed(bytes, now);
  return TakeDecidedKeys();
}

std::string PasswordTyping::Expire(Clock::time_point now) {
  if (Current() != PasswordKeys::State::kOpen) return {};
  decoder_.Expire(now);
  return TakeDecidedKeys();
}

std::optional<PasswordTyping::Clock::time_point> PasswordTyping::Deadline() const {
  if (Current() != PasswordKeys::State::kOpen) return std::nullopt;
  return decoder_.Deadline();
}

std::string PasswordTyping::TakeDecidedKeys() {
  std::string shown;
  while (decoder_.HasKey() && Current() == PasswordKeys::State::kOpen)
    shown += Take(decoder_.TakeKey());
  return shown;
}

std::string PasswordTyping::Take(KeyByte key) {
  if (scanCodeFollows_) {
    scanCodeFollows_ = false;
    return {};
  }
  if (key.glyph || (key.byte >= 0x20 && key.byte != kDel)) {
    keys_.TakeCharacter(key.byte);
    return "*";
  }
  switch (key.byte) {
    case 0:
      scanCodeFollows_ = true;
      break;
    case kEsc:
    case kCtrlC:
      keys_.Cancel();
      break;
    case kEnter:
      keys_.End();
      break;
    case kBackspace:
      return Unstar(keys_.EraseLast());
    case kCtrlU:
      return Unstar(keys_.EraseAll());
    default:
      break;  // no other control key means anything here
  }
  return {};
}

}  // namespace horalis
