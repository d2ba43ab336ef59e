#include "platform/terminal/key_decoding.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace horalis {
namespace {

struct Case {
  const char* key;
  int status;
  std::wint_t value;
  std::vector<std::uint8_t> expected;
};

void ExpectDecoded(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(DosKeyBytes(c.status, c.value), c.expected) << c.key;
  }
}

std::wint_t Code(int cursesKey) {
  return static_cast<std::wint_t>(cursesKey);
}

TEST(KeyDecodingTest, ExtendedKeysGiveZeroAndTheirScanCode) {
  ExpectDecoded({
      {"F1", KEY_CODE_YES, Code(KEY_F(1)), {0, scan::kF1}},
      {"F2", KEY_CODE_YES, Code(KEY_F(2)), {0, scan::kF2}},
      {"F3", KEY_CODE_YES, Code(KEY_F(3)), {0, scan::kF3}},
      {"F4", KEY_CODE_YES, Code(KEY_F(4)), {0, scan::kF4}},
      {"F5", KEY_CODE_YES, Code(KEY_F(5)), {0, scan::kF5}},
      {"F6", KEY_CODE_YES, Code(KEY_F(6)), {0, scan::kF6}},
      {"F7", KEY_CODE_YES, Code(KEY_F(7)), {0, scan::kF7}},
      {"F8", KEY_CODE_YES, Code(KEY_F(8)), {0, scan::kF8}},
      {"F9", KEY_CODE_YES, Code(KEY_F(9)), {0, scan::kF9}},
      {"F10", KEY_CODE_YES, Code(KEY_F(10)), {0, 0x44}},
      {"F11", KEY_CODE_YES, Code(KEY_F(11)), {0, 0x85}},
      {"F12", KEY_CODE_YES, Code(KEY_F(12)), {0, 0x86}},
      {"Up", KEY_CODE_YES, Code(KEY_UP), {0, 0x48}},
      {"Down", KEY_CODE_YES, Code(KEY_DOWN), {0, 0x50}},
      {"Left", KEY_CODE_YES, Code(KEY_LEFT), {0, 0x4B}},
      {"Right", KEY_CODE_YES, Code(KEY_RIGHT), {0, 0x4D}},
      {"Home", KEY_CODE_YES, Code(KEY_HOME), {0, 0x47}},
      {"End", KEY_CODE_YES, Code(KEY_END), {0, 0x4F}},
      {"PgUp", KEY_CODE_YES, Code(KEY_PPAGE), {0, 0x49}},
      {"PgDn", KEY_CODE_YES, Code(KEY_NPAGE), {0, 0x51}},
      {"Insert", KEY_CODE_YES, Code(KEY_IC), {0, 0x52}},
      {"Delete", KEY_CODE_YES, Code(KEY_DC), {0, 0x53}},
      {"keypad upper left", KEY_CODE_YES, Code(KEY_A1), {0, scan::kHome}},
      {"keypad upper right", KEY_CODE_YES, Code(KEY_A3), {0, scan::kPgUp}},
      {"keypad lower left", KEY_CODE_YES, Code(KEY_C1), {0, scan::kEnd}},
      {"keypad lower right", KEY_CODE_YES, Code(KEY_C3), {0, scan::kPgDn}},
  });
}

TEST(KeyDecodingTest, EditingKeysGiveTheirControlCode) {
  ExpectDecoded({
      {"keypad Enter", KEY_CODE_YES, Code(KEY_ENTER), {13}},
      {"carriage return", OK, L'\r', {13}},
      {"line feed", OK, L'\n', {13}},
      {"Backspace key", KEY_CODE_YES, Code(KEY_BACKSPACE), {8}},
      {"DEL", OK, 127, {8}},
      {"Ctrl+H", OK, 8, {8}},
      {"Tab", OK, L'\t', {9}},
      {"Esc", OK, 27, {27}},
      {"Ctrl+A", OK, 1, {1}},
      {"Ctrl+Z", OK, 26, {26}},
      {"Ctrl+_", OK, 31, {31}},
  });
}

TEST(KeyDecodingTest, CharactersGiveTheirCodePage437Byte) {
  ExpectDecoded({
      {"space", OK, L' ', {0x20}},
      {"a", OK, L'a', {0x61}},
      {"Z", OK, L'Z', {0x5A}},
      {"tilde", OK, L'~', {0x7E}},
      {"a umlaut", OK, 0x00E4, {0x84}},
      {"O umlaut", OK, 0x00D6, {0x99}},
      {"U umlaut", OK, 0x00DC, {0x9A}},
      {"sharp s", OK, 0x00DF, {0xE1}},
      {"Greek beta, drawn as sharp s", OK, 0x03B2, {0xE1}},
      {"section sign", OK, 0x00A7, {0x15}},
      {"box corner", OK, 0x2554, {0xC9}},
      {"no-break space", OK, 0x00A0, {0xFF}},
  });
}

TEST(KeyDecodingTest, KeysWithoutAByteGiveNothing) {
  ExpectDecoded({
      {"euro sign", OK, 0x20AC, {}},
      {"CJK ideograph", OK, 0x4E00, {}},
      {"emoji", OK, 0x1F600, {}},
      {"C1 control", OK, 0x0085, {}},
      {"NUL, which would announce an extended key", OK, 0, {}},
      {"F13 (shifted F1)", KEY_CODE_YES, Code(KEY_F(13)), {}},
      {"mouse event", KEY_CODE_YES, Code(KEY_MOUSE), {}},
      {"keypad centre", KEY_CODE_YES, Code(KEY_B2), {}},
      {"resize", KEY_CODE_YES, Code(KEY_RESIZE), {}},
      {"read error", ERR, 0, {}},
      {"read error with a letter left in the value", ERR, L'a', {}},
  });
}

}  // namespace
}  // namespace horalis
