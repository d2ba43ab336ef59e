// The password typed on a terminal: the bytes the terminal sends, decoded as the program
// decodes its keys (escape sequences, Alt chords, the character set), and what each key
// does to the entry and to the stars behind the prompt.
//
// - A character is a key of the entry (small letters taken in capitals); a typed glyph
//   such as "♪" is a character too, never Enter.
// - Backspace (DEL or ^H) takes the last character back, Ctrl-U all of them.
// - Enter ends the entry early, the fifth character ends it at once; what follows is no
//   part of it.
// - Esc and Ctrl-C cancel. Esc alone is Esc only once nothing has followed it for a moment
//   (KeyDecoder::kEscapeDelay): ESC and more bytes at once are an arrow, an F-key or an Alt
//   chord.
// - Every extended key (arrows, F-keys, Home, End, PgUp, PgDn, Insert, Delete, an Alt
//   chord, any unknown sequence) and every other control key (Tab, Ctrl-S, Ctrl-Q, Ctrl-Z,
//   ...) does nothing.
//
// Pure: bytes and the time in, the entry and the text to show out; the terminal around it
// is terminal_password.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/key_decoder.h"
#include "common/password_keys.h"

namespace horalis {

class PasswordTyping {
 public:
  using Clock = KeyDecoder::Clock;

  explicit PasswordTyping(CharacterSet characters = {});

  // Takes bytes that arrived at `now` and gives what to write behind the prompt: a star
  // for each character taken, "\b \b" for each taken back. Bytes after the entry has ended
  // are ignored.
  std::string Feed(std::string_view bytes, Clock::time_point now);
  // Decides what has waited past its time (a lone ESC is Esc); gives what to write.
  std::string Expire(Clock::time_point now);
  // When Expire will have something to decide; nothing while no byte waits or once the
  // entry has ended.
  std::optional<Clock::time_point> Deadline() const;

  PasswordKeys::State Current() const { return keys_.Current(); }
  const std::string& Entry() const { return keys_.Entry(); }

 private:
  std::string TakeDecidedKeys();
  std::string Take(KeyByte key);

  KeyDecoder decoder_;
  PasswordKeys keys_;
  // The decoder gives an extended key as 0 and then its scan code: the scan code is next.
  bool scanCodeFollows_ = false;
};

}  // namespace horalis
