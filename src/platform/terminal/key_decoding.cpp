/*
 * Translates the status and value of one curses wide-character read into the bytes a DOS program
 * gets from the keyboard. The status picks the path, because the same number can be a key code or
 * a character. Either path gives one byte, 0 and a scan code, or nothing; no state is kept between
 * calls.
 */
#include "platform/terminal/key_decoding.h"

#include <curses.h>

#include "common/cp437.h"
#include "platform/platform.h"

namespace horalis {

namespace {

constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kDel = 127;

struct ExtendedKey {
  int cursesKey;
  std::uint8_t scanCode;
};

// The keypad's corner keys (A1, A3, C1, C3) are the same keys as Home, PgUp, End, PgDn.
constexpr ExtendedKey kExtendedKeys[] = {
    {KEY_F(1), scan::kF1},     {KEY_F(2), scan::kF2},    {KEY_F(3), scan::kF3},
    {KEY_F(4), scan::kF4},     {KEY_F(5), scan::kF5},    {KEY_F(6), scan::kF6},
    {KEY_F(7), scan::kF7},     {KEY_F(8), scan::kF8},    {KEY_F(9), scan::kF9},
    {KEY_F(10), scan::kF10},   {KEY_F(11), scan::kF11},  {KEY_F(12), scan::kF12},
    {KEY_UP, scan::kUp},       {KEY_DOWN, scan::kDown},  {KEY_LEFT, scan::kLeft},
    {KEY_RIGHT, scan::kRight}, {KEY_HOME, scan::kHome},  {KEY_END, scan::kEnd},
    {KEY_PPAGE, scan::kPgUp},  {KEY_NPAGE, scan::kPgDn}, {KEY_IC, scan::kInsert},
    {KEY_DC, scan::kDelete},   {KEY_A1, scan::kHome},    {KEY_A3, scan::kPgUp},
    {KEY_C1, scan::kEnd},      {KEY_C3, scan::kPgDn},
};

std::vector<std::uint8_t> FromKeyCode(std::wint_t key) {
  if (key == static_cast<std::wint_t>(KEY_ENTER)) return {kEnter};
  if (key == static_cast<std::wint_t>(KEY_BACKSPACE)) return {kBackspace};
  for (const ExtendedKey& extended : kExtendedKeys) {
    // The leading 0 marks an extended key: KEY_UP gives 0, then scan::kUp.
    if (key == static_cast<std::wint_t>(extended.cursesKey)) return {0, extended.scanCode};
  }
  return {};
}

std::vector<std::uint8_t> FromCharacter(std::wint_t character) {
  if (character == L'\r' || character == L'\n') return {kEnter};
  // Terminals differ in which code their Backspace key sends, so both become 8.
  if (character == kDel || character == kBackspace) return {kBackspace};
  // A 0 byte would announce an extended key that never follows.
  if (character == 0) return {};
  // For example, é (U+00E9) becomes the single byte 82h, while € has no byte and gives nothing.
  const auto byte = Cp437FromCodePoint(static_cast<char32_t>(character));
  if (!byte) return {};
  return {*byte};
}

}  // namespace

std::vector<std::uint8_t> DosKeyBytes(int status, std::wint_t value) {
  if (status == KEY_CODE_YES) return FromKeyCode(value);
  if (status == OK) return FromCharacter(value);
  // Other statuses, such as ERR, carry no key, so the value is ignored.
  return {};
}

}  // namespace horalis
