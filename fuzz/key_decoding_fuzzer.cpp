// Fuzz target: the key decoder that the terminal backend reads its keys with.
//
// Input: pieces, each one read of the keyboard: a byte with the milliseconds since the
// read before, a byte with the length n, then n bytes. Whatever they are, the decoder gives
// only what ReadKey may give: an extended key as 0 and a scan code the program knows (or
// the one without meaning), a character as a byte other than 0, marked as a glyph only when
// its byte is also a control code. Once nothing more comes, nothing is left waiting; input
// without ESC and without bytes of 80h or more comes out byte for byte, as on the PC.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/key_decoder.h"
#include "common/keys.h"
#include "fuzz_support.h"

namespace horalis::fuzzing {
namespace {

using Clock = KeyDecoder::Clock;

constexpr std::uint8_t kScanCodes[] = {
    scan::kF1,
    scan::kF2,
    scan::kF3,
    scan::kF4,
    scan::kF5,
    scan::kF6,
    scan::kF7,
    scan::kF8,
    scan::kF9,
    scan::kF10,
    scan::kF11,
    scan::kF12,
    scan::kHome,
    scan::kUp,
    scan::kPgUp,
    scan::kLeft,
    scan::kRight,
    scan::kEnd,
    scan::kDown,
    scan::kPgDn,
    scan::kInsert,
    scan::kDelete,
    scan::kWithoutMeaning,
};

bool IsKnownScanCode(std::uint8_t code) {
  for (const std::uint8_t known : kScanCodes) {
    if (known == code) return true;
  }
  return false;
}

// What the PC keyboard gives for a byte that is neither ESC nor part of a character.
std::vector<std::uint8_t> PlainBytes(const std::string& input) {
  std::vector<std::uint8_t> bytes;
  for (const char c : input) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte == 0) {
      bytes.push_back(0);
      bytes.push_back(scan::kWithoutMeaning);
    } else {
      bytes.push_back(byte == 127 ? 8 : byte == 10 ? 13 : byte);
    }
  }
  return bytes;
}

void Run(std::span<const std::uint8_t> input) {
  KeyDecoder decoder;
  Clock::time_point now{};
  std::string fed;
  std::vector<KeyByte> keys;
  const auto take = [&] {
    while (decoder.HasKey())
      keys.push_back(decoder.TakeKey());
  };
  for (std::size_t at = 0; at + 2 <= input.size();) {
    now += std::chrono::milliseconds(input[at]);
    const std::size_t length = std::min<std::size_t>(input[at + 1], input.size() - at - 2);
    const std::string bytes(reinterpret_cast<const char*>(input.data() + at + 2), length);
    at += 2 + length;
    decoder.Feed(bytes, now);
    fed += bytes;
    take();
    if (const auto deadline = decoder.Deadline()) {
      Require(*deadline > now, "a deadline that has passed was not decided");
    }
  }
  for (int rounds = 0; const auto deadline = decoder.Deadline(); ++rounds) {
    Require(rounds < 1000, "the decoder never stops waiting");
    decoder.Expire(*deadline);
  }
  take();

  Require(keys.size() <= 2 * fed.size(), "more keys than bytes");
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].byte == 0) {
      Require(!keys[i].glyph, "an extended key marked as a glyph");
      Require(i + 1 < keys.size(), "an extended key without its scan code");
      Require(IsKnownScanCode(keys[i + 1].byte), "an extended key with an unknown scan code");
      Require(!keys[i + 1].glyph, "a scan code marked as a glyph");
      ++i;
    } else if (keys[i].glyph) {
      Require(keys[i].byte < 0x20 || keys[i].byte == 127, "a glyph marked that is no control");
    }
  }
  if (fed.find('\x1b') == std::string::npos) {
    bool plain = true;
    for (const char c : fed)
      plain = plain && static_cast<std::uint8_t>(c) < 0x80;
    if (plain) {
      std::vector<std::uint8_t> bytes;
      for (const KeyByte& key : keys)
        bytes.push_back(key.byte);
      Require(bytes == PlainBytes(fed), "a plain byte changed");
    }
  }
}

}  // namespace
}  // namespace horalis::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  horalis::fuzzing::Run({data, size});
  return 0;
}
