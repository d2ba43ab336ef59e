// Fuzz target: the key decoding of the terminal backend, DosKeyBytes.
//
// Input: pieces of five bytes, each one read of the keyboard: the status (0 for OK, 1 for
// KEY_CODE_YES, any other byte taken as a signed status code such as ERR), then the
// character or key code, four bytes, lowest first. Whatever they are, a key gives at most
// two bytes: one character byte that is not 0, or 0 followed by a scan code the program
// knows. A character that gives a byte must be that byte's glyph, or the control code of
// Enter or Backspace.
#include <curses.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <span>
#include <vector>

#include "common/cp437.h"
#include "fuzz_support.h"
#include "platform/platform.h"
#include "platform/terminal/key_decoding.h"

namespace horalis::fuzzing {
namespace {

constexpr std::size_t kPieceBytes = 5;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kBackspace = 8;

constexpr std::array kScanCodes = {
    scan::kF1,   scan::kF2,   scan::kF3,     scan::kF4,     scan::kF5,    scan::kF6,
    scan::kF7,   scan::kF8,   scan::kF9,     scan::kF10,    scan::kF11,   scan::kF12,
    scan::kHome, scan::kUp,   scan::kPgUp,   scan::kLeft,   scan::kRight, scan::kEnd,
    scan::kDown, scan::kPgDn, scan::kInsert, scan::kDelete,
};

int StatusOf(std::uint8_t byte) {
  if (byte == 0) return OK;
  if (byte == 1) return KEY_CODE_YES;
  return static_cast<std::int8_t>(byte);
}

void CheckCharacter(std::wint_t character, std::uint8_t byte) {
  Require(byte != 0, "a character gave the byte that announces an extended key");
  if (character == L'\r' || character == L'\n') {
    Require(byte == kEnter, "a line end is not Enter");
  } else if (character == 127 || character == kBackspace) {
    Require(byte == kBackspace, "Delete or Backspace is not Backspace");
  } else if (character < 0x80) {
    Require(byte == character, "an ASCII character changed");
  } else if (character == 0x03B2) {
    Require(byte == 0xE1, "beta is not the sharp s byte");
  } else {
    Require(Cp437Glyph(byte) == character, "a character gave a byte of another glyph");
  }
}

void Run(std::span<const std::uint8_t> input) {
  for (std::size_t at = 0; at + kPieceBytes <= input.size(); at += kPieceBytes) {
    const int status = StatusOf(input[at]);
    const std::wint_t value = static_cast<std::wint_t>(input[at + 1]) |
                              static_cast<std::wint_t>(input[at + 2]) << 8 |
                              static_cast<std::wint_t>(input[at + 3]) << 16 |
                              static_cast<std::wint_t>(input[at + 4]) << 24;
    const std::vector<std::uint8_t> bytes = DosKeyBytes(status, value);
    Require(bytes.size() <= 2, "a key gave more than two bytes");
    if (status != OK && status != KEY_CODE_YES) {
      Require(bytes.empty(), "a failed read gave bytes");
    } else if (bytes.size() == 2) {
      Require(status == KEY_CODE_YES, "a character gave an extended key");
      Require(bytes[0] == 0, "an extended key does not start with 0");
      Require(std::find(kScanCodes.begin(), kScanCodes.end(), bytes[1]) != kScanCodes.end(),
              "an extended key has an unknown scan code");
    } else if (bytes.size() == 1) {
      if (status == OK) {
        CheckCharacter(value, bytes[0]);
      } else {
        Require(bytes[0] == kEnter || bytes[0] == kBackspace,
                "a key code gave a byte other than Enter or Backspace");
      }
    }
  }
}

}  // namespace
}  // namespace horalis::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  horalis::fuzzing::Run({data, size});
  return 0;
}
