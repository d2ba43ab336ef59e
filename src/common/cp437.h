// Code page 437: the character set of every text the program shows, reads or stores.
// Inside the program all text is code page 437 bytes in std::string; source literals are
// UTF-8 and are converted once, at compile time, with the _cp literal operator.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/utf8.h"

namespace horalis {

namespace cp437_detail {

// The glyph of every byte 00h-FFh, as a Unicode code point. 00h is shown as a blank.
// clang-format off
inline constexpr std::array<char32_t, 256> kGlyphs = {
    // 00h-1Fh: the glyphs the display adapter shows for control codes
    U' ', U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    // 20h-7Fh: ASCII, 7Fh is the house
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.',
    U'/', U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=',
    U'>', U'?', U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L',
    U'M', U'N', U'O', U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[',
    U'\\', U']', U'^', U'_', U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j',
    U'k', U'l', U'm', U'n', U'o', U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y',
    U'z', U'{', U'|', U'}', U'~', U'\u2302',
    // 80h-AFh: accented letters, currency, punctuation
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    // B0h-DFh: shades and box drawing
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    // E0h-FFh: Greek letters and mathematics
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};
// clang-format on

// The byte for a code point. ASCII control codes map to themselves (a key like Tab or
// Enter is its control code, not the glyph shown for it); the other glyphs map back to
// their byte. Code points with no byte give nothing.
constexpr std::optional<std::uint8_t> FromCodePoint(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<std::uint8_t>(codePoint);
  if (codePoint == U'\u03B2') return std::uint8_t{0xE1};  // beta is drawn as sharp s
  for (std::size_t i = 1; i < 256; ++i) {
    if (i == 0x20) i = 0x7F;  // ASCII was answered above
    if (kGlyphs[i] == codePoint) return static_cast<std::uint8_t>(i);
  }
  return std::nullopt;
}

constexpr std::size_t CountCodePoints(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count)
    utf8::TakeCodePoint(text, pos);
  return count;
}

template <std::size_t N>
struct Utf8Literal {
  char text[N]{};
  constexpr Utf8Literal(const char (&literal)[N]) {  // NOLINT: implicit by design
    for (std::size_t i = 0; i < N; ++i)
      text[i] = literal[i];
  }
  constexpr std::string_view View() const { return {text, N - 1}; }
};

template <Utf8Literal L>
constexpr auto ConvertLiteral() {
  std::array<char, CountCodePoints(L.View())> bytes{};
  std::size_t pos = 0;
  for (auto& byte : bytes) {
    const auto converted = FromCodePoint(utf8::TakeCodePoint(L.View(), pos));
    // A character outside code page 437 in a literal stops the build here.
    if (!converted) throw "character has no code page 437 byte";
    byte = static_cast<char>(*converted);
  }
  return bytes;
}

template <Utf8Literal L>
inline constexpr auto kConverted = ConvertLiteral<L>();

}  // namespace cp437_detail

// "Übersicht"_cp is the code page 437 text of a UTF-8 literal, converted at compile time.
template <cp437_detail::Utf8Literal L>
constexpr std::string_view operator""_cp() {
  return {cp437_detail::kConverted<L>.data(), cp437_detail::kConverted<L>.size()};
}

// Glyph of a byte as a Unicode code point.
constexpr char32_t Cp437Glyph(std::uint8_t byte) {
  return cp437_detail::kGlyphs[byte];
}

// The byte for a typed or pasted code point, if code page 437 has one.
constexpr std::optional<std::uint8_t> Cp437FromCodePoint(char32_t codePoint) {
  return cp437_detail::FromCodePoint(codePoint);
}

// Upper case as the keyboard handlers fold it: a-z, and the small letters of code page 437
// whose capital it has too: ü é ä å ç æ ö ñ. The others (ß, â, à, ÿ, the Greek letters
// that serve as signs) stay as they are.
constexpr std::uint8_t UpCase(std::uint8_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 'a' + 'A');
  switch (c) {
    case 0x81:  // ü
      return 0x9A;
    case 0x82:  // é
      return 0x90;
    case 0x84:  // ä
      return 0x8E;
    case 0x86:  // å
      return 0x8F;
    case 0x87:  // ç
      return 0x80;
    case 0x91:  // æ
      return 0x92;
    case 0x94:  // ö
      return 0x99;
    case 0xA4:  // ñ
      return 0xA5;
    default:
      return c;
  }
}

// Code page 437 bytes to UTF-8, every byte shown as its glyph (control codes included).
std::string Cp437ToUtf8(std::string_view bytes);

// UTF-8 to code page 437; characters without a byte, and malformed bytes, are dropped.
std::string Utf8ToCp437(std::string_view text);

}  // namespace horalis
