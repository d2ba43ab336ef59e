// UTF-8, the character set of the terminal, the disk names and the export: the one place
// where its bytes are taken apart and put together.
//
// Only the shortest form of a code point up to U+10FFFF counts as a character: overlong
// forms and the surrogates D800h-DFFFh are malformed, like any other byte that does not
// fit. Bytes may come in pieces (a key from the terminal, a password typed byte by byte),
// so decoding tells a sequence that is still short of bytes from a malformed one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace horalis::utf8 {

// What malformed input stands for when a text is decoded as a whole.
inline constexpr char32_t kReplacement = U'\uFFFD';

constexpr bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of a sequence from its first byte; 0 for a byte that cannot start one: a
// continuation byte, C0h and C1h (they start only overlong forms) and F5h-FFh (beyond
// U+10FFFF).
constexpr std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

struct Decoded {
  enum class Kind {
    kComplete,    // a character: `codePoint`, `length` bytes
    kIncomplete,  // a lead byte and continuation bytes, fewer than it needs: all bytes given
    kInvalid,     // malformed: the first `length` bytes are to be dropped
  };
  Kind kind = Kind::kIncomplete;
  std::size_t length = 0;
  char32_t codePoint = 0;

  friend constexpr bool operator==(const Decoded&, const Decoded&) = default;
};

// The sequence at the start of `bytes`.
//
// A lead byte that cannot start a sequence is dropped alone. A byte that should continue
// the sequence but does not breaks it: the bytes before it are dropped, and it starts anew.
// An overlong form, a surrogate or a value beyond U+10FFFF shows only once the sequence is
// complete, and is dropped whole; until then it is incomplete like any other. No bytes at
// all are incomplete.
constexpr Decoded DecodeFront(std::string_view bytes) {
  using Kind = Decoded::Kind;
  if (bytes.empty()) return {Kind::kIncomplete, 0, 0};
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const std::size_t length = SequenceLength(lead);
  if (length == 0) return {Kind::kInvalid, 1, 0};
  if (length == 1) return {Kind::kComplete, 1, lead};
  char32_t value = lead & (0x7Fu >> length);
  for (std::size_t at = 1; at < length; ++at) {
    if (at == bytes.size()) return {Kind::kIncomplete, at, 0};
    const auto next = static_cast<unsigned char>(bytes[at]);
    if (!IsContinuation(next)) return {Kind::kInvalid, at, 0};
    value = (value << 6) | (next & 0x3Fu);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool overlong = value < kSmallest[length];
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (overlong || surrogate || value > 0x10FFFF) return {Kind::kInvalid, length, 0};
  return {Kind::kComplete, length, value};
}

// The character at text[pos], and pos moved past it. Malformed bytes, and a sequence cut
// off by the end of the text, give kReplacement; pos moves past the bytes dropped.
constexpr char32_t TakeCodePoint(std::string_view text, std::size_t& pos) {
  const Decoded decoded = DecodeFront(text.substr(pos));
  pos += decoded.length;
  return decoded.kind == Decoded::Kind::kComplete ? decoded.codePoint : kReplacement;
}

// Appends the UTF-8 form of a code point.
void Append(std::string& out, char32_t codePoint);

}  // namespace horalis::utf8
