#include "common/cp437.h"

#include <gtest/gtest.h>

#include <array>

namespace horalis {
namespace {

// 00h is drawn as a blank, which maps back to 20h; every other glyph is its byte's own.
TEST(Cp437, EveryByteHasAGlyphThatMapsBack) {
  for (int byte = 1; byte < 256; ++byte) {
    const auto back = Cp437FromCodePoint(Cp437Glyph(static_cast<std::uint8_t>(byte)));
    ASSERT_TRUE(back.has_value()) << "byte " << byte;
    EXPECT_EQ(*back, byte) << "byte " << byte;
  }
}

TEST(Cp437, GlyphsOfControlCodesAndBoxLines) {
  struct Case {
    std::uint8_t byte;
    char32_t glyph;
  } cases[] = {{0x00, U' '},      {0x09, U'\u25CB'}, {0x18, U'\u2191'}, {0x1B, U'\u2190'},
               {0x7F, U'\u2302'}, {0x81, U'\u00FC'}, {0x8E, U'\u00C4'}, {0x99, U'\u00D6'},
               {0xAB, U'\u00BD'}, {0xBA, U'\u2551'}, {0xC9, U'\u2554'}, {0xCD, U'\u2550'},
               {0xE1, U'\u00DF'}, {0xFF, U'\u00A0'}};
  for (const Case& c : cases)
    EXPECT_EQ(Cp437Glyph(c.byte), c.glyph) << int{c.byte};
}

TEST(Cp437, LiteralsAreConvertedAtCompileTime) {
  static_assert("ÜBERSTUNDEN"_cp ==
                "\x9A"
                "BERSTUNDEN");
  static_assert("Löschen ?"_cp.size() == 9);
  EXPECT_EQ("Gedächtnis ½ ß"_cp,
            "Ged\x84"
            "chtnis \xAB \xE1");
}

TEST(Cp437, Utf8ConversionBothWays) {
  EXPECT_EQ(Utf8ToCp437("Tastendrücke"),
            "Tastendr\x81"
            "cke");
  EXPECT_EQ(Utf8ToCp437("a€b"), "ab");  // no euro sign in code page 437
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\xBB"), "╔═╗");
  EXPECT_EQ(Cp437ToUtf8(std::string("\x09\x0D", 2)), "○♪");
}

// Malformed UTF-8 is no character, even where its bits would make one with a byte.
TEST(Cp437, MalformedUtf8IsDropped) {
  struct Case {
    const char* what;
    std::string utf8;
    std::string cp437;
  } cases[] = {
      {"an overlong A", "\xC1\x81x", "x"},
      {"an overlong NUL", "\xC0\x80x", "x"},
      {"an overlong \"/\" in three bytes", "\xE0\x80\xAFx", "x"},
      {"an overlong \u00C4 in three bytes", "\xE0\x83\x84x", "x"},
      {"a stray continuation byte", "a\xA4x", "ax"},
      {"a broken character before a letter", "\xC3x", "x"},
      {"a character cut off by the end", "x\xE2\x95", "x"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utf8ToCp437(c.utf8), c.cp437) << c.what;
}

TEST(Cp437, UpCaseTakesEverySmallLetterWithACapitalInCapitals) {
  // Every byte that changes, with its capital; every other byte stays as it is: ß, the
  // small letters without a capital in the code page (à, â, ÿ), the capitals, and the Greek
  // letters that serve as signs (σ, φ, µ).
  struct Case {
    const char* small;
    const char* capital;
  } cases[] = {
      {"a", "A"}, {"m", "M"}, {"z", "Z"}, {"ä", "Ä"}, {"ö", "Ö"}, {"ü", "Ü"},
      {"é", "É"}, {"å", "Å"}, {"æ", "Æ"}, {"ñ", "Ñ"}, {"ç", "Ç"},
  };
  std::array<std::uint8_t, 256> expected{};
  for (int byte = 0; byte < 256; ++byte)
    expected[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(byte);
  for (char c = 'a'; c <= 'z'; ++c)
    expected[static_cast<std::uint8_t>(c)] = static_cast<std::uint8_t>(c - 'a' + 'A');
  for (const Case& c : cases) {
    const std::string small = Utf8ToCp437(c.small);
    const std::string capital = Utf8ToCp437(c.capital);
    ASSERT_EQ(small.size(), 1u) << c.small;
    ASSERT_EQ(capital.size(), 1u) << c.capital;
    expected[static_cast<std::uint8_t>(small[0])] = static_cast<std::uint8_t>(capital[0]);
  }
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<std::uint8_t>(byte);
    EXPECT_EQ(UpCase(b), expected[static_cast<std::size_t>(byte)])
        << "byte " << byte << " " << Cp437ToUtf8(std::string(1, static_cast<char>(b)));
  }
}

}  // namespace
}  // namespace horalis
