// Turns the bytes a terminal sends for its keys into what a DOS program gets from the PC
// keyboard: a character byte (code page 437), or 0 followed by the scan code of an
// extended key.
//
// A terminal sends a key as a single byte (a letter, a control code), as a character of
// its character set (UTF-8 today), or as an escape sequence: ESC [ ... or ESC O ... for
// the function keys, the cursor block and the keypad, ESC before a key for an Alt chord.
// An ESC on its own is the Esc key only once nothing has followed it for a moment. The
// decoder is given the time with the bytes, so it needs neither a terminal nor a clock.
//
// What comes out:
// - F1-F12, the cursor keys, Home, End, PgUp, PgDn, Insert and Delete: 0 and their scan
//   code, in whichever form xterm, rxvt, the Linux console, screen or tmux send them (and
//   in the forms the terminal's own description names); with Shift, the cursor block
//   keys are the same keys, as on the PC.
// - The numeric keypad in application mode: its digits and signs, keypad Enter as Enter.
// - Every other sequence (an Alt chord, a key with Ctrl or Alt, a sequence of a terminal
//   that TERM does not describe, an unfinished one): one extended key without meaning,
//   never text.
// - Enter (CR, or LF as tmux sends it for keypad Enter) 13, Backspace (DEL or ^H) 8,
//   Tab 9, Esc 27; other control codes as they come (Ctrl-S is 19).
// - A character: its code page 437 byte, marked as a glyph when that byte is also a
//   control code; characters that code page 437 lacks (€, emoji) are dropped.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace horalis {

// One byte as ReadKey gives it. `glyph`: a typed or pasted character whose code page 437
// byte is also a control code ("•" is 7, "♪" is 13); it is to be written like any other
// character, never taken for a control key.
struct KeyByte {
  std::uint8_t byte = 0;
  bool glyph = false;
  friend bool operator==(const KeyByte&, const KeyByte&) = default;
};

// A key of the PC keyboard: a character, or an extended key with its scan code.
struct PcKey {
  bool extended = false;
  std::uint8_t code = 0;
  friend bool operator==(const PcKey&, const PcKey&) = default;
};

// An escape sequence and the key it stands for.
struct KeySequence {
  std::string bytes;
  PcKey key;
};

// How the terminal encodes the characters beyond ASCII.
struct CharacterSet {
  bool utf8 = true;
  // For a single-byte character set: the code point of each byte 80h-FFh, 0 where none.
  std::array<char32_t, 128> upperHalf{};
};

class KeyDecoder {
 public:
  using Clock = std::chrono::steady_clock;

  // A lone ESC is the Esc key once nothing has followed it for this long, so that Esc
  // answers at once.
  static constexpr std::chrono::milliseconds kEscapeDelay{25};
  // A started sequence or character may take this long to come in full (a remote
  // terminal can split one in two packets).
  static constexpr std::chrono::milliseconds kSequenceWait{100};

  // `terminalKeys`: the sequences the terminal's own description names; where one of
  // them differs from the common sequences, the terminal's own holds.
  explicit KeyDecoder(const std::vector<KeySequence>& terminalKeys = {},
                      CharacterSet characters = {});

  // Takes bytes that arrived at `now`. What had waited past its time is decided first, so
  // that bytes never join a sequence they came long after.
  void Feed(std::string_view bytes, Clock::time_point now);
  // Decides what has waited past its time: a lone ESC is Esc, an unfinished sequence one
  // extended key without meaning, an unfinished character nothing.
  void Expire(Clock::time_point now);
  // When Expire will have something to decide; nothing while no byte waits.
  std::optional<Clock::time_point> Deadline() const;

  bool HasKey() const { return !keys_.empty(); }
  KeyByte TakeKey();

 private:
  struct Step;  // the outcome of looking at the front of the waiting bytes

  void Decode(bool expireFront, Clock::time_point now);
  Step DecodeFront(bool expired) const;
  Step DecodeEscape(bool expired) const;
  Step DecodeSequence(std::string_view bytes, bool expired) const;
  Step DecodeCharacter(std::string_view bytes, bool expired) const;
  std::optional<PcKey> Lookup(std::string_view sequence) const;
  void Emit(const PcKey& key, bool glyph);

  std::map<std::string, PcKey, std::less<>> sequences_;
  std::size_t longestSequence_ = 0;
  CharacterSet characters_;
  std::string pending_;
  Clock::time_point pendingSince_{};
  std::deque<KeyByte> keys_;
};

}  // namespace horalis
