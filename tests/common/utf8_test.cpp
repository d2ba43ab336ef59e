#include "common/utf8.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace horalis::utf8 {

void PrintTo(const Decoded& decoded, std::ostream* out) {
  switch (decoded.kind) {
    case Decoded::Kind::kComplete:
      *out << "complete U+" << std::hex << std::uppercase
           << static_cast<unsigned>(decoded.codePoint) << std::dec;
      break;
    case Decoded::Kind::kIncomplete:
      *out << "incomplete";
      break;
    case Decoded::Kind::kInvalid:
      *out << "invalid";
      break;
  }
  *out << ", " << decoded.length << " bytes";
}

namespace {

using Kind = Decoded::Kind;

// Literals are used in constant expressions, as the code page 437 literals need them.
static_assert(DecodeFront("\xC3\xA4") == Decoded{Kind::kComplete, 2, U'\u00E4'});
static_assert(SequenceLength(0xF4) == 4);

TEST(Utf8, SequenceLengthFromTheLeadByte) {
  struct Case {
    unsigned char lead;
    std::size_t length;
  } cases[] = {
      {0x00, 1}, {0x41, 1}, {0x7F, 1},  // ASCII
      {0x80, 0}, {0xBF, 0},             // continuation bytes
      {0xC0, 0}, {0xC1, 0},             // would start only overlong forms
      {0xC2, 2}, {0xDF, 2}, {0xE0, 3}, {0xEF, 3}, {0xF0, 4},
      {0xF4, 4}, {0xF5, 0}, {0xF7, 0}, {0xF8, 0}, {0xFF, 0},  // beyond U+10FFFF
  };
  for (const Case& c : cases)
    EXPECT_EQ(SequenceLength(c.lead), c.length) << std::hex << int{c.lead};
}

TEST(Utf8, DecodeFront) {
  struct Case {
    const char* what;
    std::string_view bytes;
    Decoded decoded;
  } cases[] = {
      // Characters; what follows them is not looked at.
      {"NUL", std::string_view("\0", 1), {Kind::kComplete, 1, 0}},
      {"a letter", "ab", {Kind::kComplete, 1, U'a'}},
      {"DEL", "\x7F", {Kind::kComplete, 1, 0x7F}},
      {"the smallest of two bytes", "\xC2\x80", {Kind::kComplete, 2, 0x80}},
      {"ä, then a letter", "\xC3\xA4x", {Kind::kComplete, 2, 0xE4}},
      {"the largest of two bytes", "\xDF\xBF", {Kind::kComplete, 2, 0x7FF}},
      {"the smallest of three bytes", "\xE0\xA0\x80", {Kind::kComplete, 3, 0x800}},
      {"the euro sign", "\xE2\x82\xAC", {Kind::kComplete, 3, 0x20AC}},
      {"just below the surrogates", "\xED\x9F\xBF", {Kind::kComplete, 3, 0xD7FF}},
      {"just above the surrogates", "\xEE\x80\x80", {Kind::kComplete, 3, 0xE000}},
      {"the largest of three bytes", "\xEF\xBF\xBF", {Kind::kComplete, 3, 0xFFFF}},
      {"the smallest of four bytes", "\xF0\x90\x80\x80", {Kind::kComplete, 4, 0x10000}},
      {"an emoji", "\xF0\x9F\x98\x80", {Kind::kComplete, 4, 0x1F600}},
      {"the last code point", "\xF4\x8F\xBF\xBF", {Kind::kComplete, 4, 0x10FFFF}},

      // Bytes that cannot start a sequence are dropped alone.
      {"a continuation byte", "\x80\x80", {Kind::kInvalid, 1, 0}},
      {"the last continuation byte", "\xBF", {Kind::kInvalid, 1, 0}},
      {"C0h, an overlong NUL", "\xC0\x80", {Kind::kInvalid, 1, 0}},
      {"C1h, an overlong letter", "\xC1\x81", {Kind::kInvalid, 1, 0}},
      {"F5h, beyond U+10FFFF", "\xF5\x80\x80\x80", {Kind::kInvalid, 1, 0}},
      {"F8h", "\xF8\x88\x80\x80\x80", {Kind::kInvalid, 1, 0}},
      {"FFh", "\xFF", {Kind::kInvalid, 1, 0}},

      // A byte that does not continue the sequence breaks it and is not dropped with it.
      {"two bytes broken by a letter", "\xC3x", {Kind::kInvalid, 1, 0}},
      {"three bytes broken after two", "\xE2\x82x", {Kind::kInvalid, 2, 0}},
      {"four bytes broken after three", "\xF0\x9F\x98x", {Kind::kInvalid, 3, 0}},
      {"broken by the lead of the next", "\xE2\xC3\xA4", {Kind::kInvalid, 1, 0}},
      {"broken by ESC", "\xE2\x82\x1B", {Kind::kInvalid, 2, 0}},

      // Complete but not allowed: dropped whole.
      {"an overlong NUL in three bytes", "\xE0\x80\x80", {Kind::kInvalid, 3, 0}},
      {"an overlong U+07FF", "\xE0\x9F\xBF", {Kind::kInvalid, 3, 0}},
      {"an overlong U+FFFF", "\xF0\x8F\xBF\xBF", {Kind::kInvalid, 4, 0}},
      {"the first surrogate", "\xED\xA0\x80", {Kind::kInvalid, 3, 0}},
      {"the last surrogate", "\xED\xBF\xBF", {Kind::kInvalid, 3, 0}},
      {"just beyond U+10FFFF", "\xF4\x90\x80\x80", {Kind::kInvalid, 4, 0}},

      // Short of bytes: every byte given belongs to the sequence.
      {"nothing", "", {Kind::kIncomplete, 0, 0}},
      {"the lead of two bytes", "\xC3", {Kind::kIncomplete, 1, 0}},
      {"the lead of three bytes", "\xE2", {Kind::kIncomplete, 1, 0}},
      {"two of three bytes", "\xE2\x82", {Kind::kIncomplete, 2, 0}},
      {"three of four bytes", "\xF0\x9F\x98", {Kind::kIncomplete, 3, 0}},
      {"the start of an overlong form", "\xE0\x80", {Kind::kIncomplete, 2, 0}},
      {"the start of a surrogate", "\xED\xA0", {Kind::kIncomplete, 2, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecodeFront(c.bytes), c.decoded) << c.what;
}

TEST(Utf8, TakeCodePointWalksAText) {
  struct Step {
    char32_t codePoint;
    std::size_t pos;  // after the step
  };
  // a, ä, a stray continuation byte, a character broken by a letter, the letter, and a
  // character cut off by the end.
  const std::string_view text = "a\xC3\xA4\x80\xE2\x82x\xF0\x9F";
  const std::vector<Step> expected = {{U'a', 1},      {U'\u00E4', 3}, {U'\uFFFD', 4},
                                      {U'\uFFFD', 6}, {U'x', 7},      {U'\uFFFD', 9}};
  std::size_t pos = 0;
  for (const Step& step : expected) {
    ASSERT_LT(pos, text.size());
    EXPECT_EQ(TakeCodePoint(text, pos), step.codePoint) << "before " << step.pos;
    EXPECT_EQ(pos, step.pos);
  }
  EXPECT_EQ(pos, text.size());
}

TEST(Utf8, AppendWritesTheShortestForm) {
  struct Case {
    char32_t codePoint;
    std::string bytes;
  } cases[] = {
      {0x00, std::string(1, '\0')},
      {U'A', "A"},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {U'\u00E4', "\xC3\xA4"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {U'\u2550', "\xE2\x95\x90"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const Case& c : cases) {
    std::string out = "x";
    Append(out, c.codePoint);
    EXPECT_EQ(out, "x" + c.bytes) << std::hex << static_cast<unsigned>(c.codePoint);
  }
}

}  // namespace
}  // namespace horalis::utf8
