#include "common/cp437.h"

namespace horalis {

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char byte : bytes)
    utf8::Append(out, Cp437Glyph(static_cast<std::uint8_t>(byte)));
  return out;
}

std::string Utf8ToCp437(std::string_view text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    if (const auto byte = Cp437FromCodePoint(utf8::TakeCodePoint(text, pos))) {
      out += static_cast<char>(*byte);
    }
  }
  return out;
}

}  // namespace horalis
