#include "common/key_decoder.h"

#include <algorithm>

#include "common/cp437.h"
#include "common/key_sequences.h"
#include "common/keys.h"
#include "common/utf8.h"

namespace horalis {

namespace {

constexpr char kEscByte = '\x1b';
// Parameter bytes of one sequence; no key has nearly as many, so more is garbage.
constexpr std::size_t kLongestParameters = 32;
// Bytes that may wait undecided at most; only garbage comes near it.
constexpr std::size_t kLongestPending = 64;

constexpr PcKey kMeaningless{true, scan::kWithoutMeaning};

auto Byte(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}

bool IsParameter(unsigned char byte) {
  return byte >= 0x30 && byte <= 0x3F;
}

// The byte that ends a sequence. Keyboards send no intermediate bytes (20h-2Fh) before a
// final one, but rxvt ends its shifted keys with "$", so these end a sequence too.
bool IsFinal(unsigned char byte) {
  return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x20 && byte <= 0x2F);
}

// A number of at most three digits (a key's modifier), or nothing.
std::optional<int> SmallNumber(std::string_view text) {
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

struct KeyDecoder::Step {
  enum class Kind { kWait, kKey, kDrop };
  Kind kind = Kind::kWait;
  std::size_t length = 0;  // bytes taken from the front
  PcKey key{};
  bool glyph = false;

  static Step Wait() { return {}; }
  static Step Key(PcKey key, std::size_t length, bool glyph = false) {
    return {Kind::kKey, length, key, glyph};
  }
  static Step Drop(std::size_t length) { return {Kind::kDrop, length, {}, false}; }
};

KeyDecoder::KeyDecoder(const std::vector<KeySequence>& terminalKeys, CharacterSet characters)
    : characters_(characters) {
  // The terminal's own first: emplace keeps what is there.
  for (const std::vector<KeySequence>* list : {&terminalKeys, &CommonKeySequences()}) {
    for (const KeySequence& sequence : *list) {
      // A single byte keeps its meaning (a description that calls DEL the Delete key
      // would take Backspace away); only escape sequences are looked up.
      if (sequence.bytes.size() < 2 || sequence.bytes.front() != kEscByte) continue;
      sequences_.emplace(sequence.bytes, sequence.key);
      longestSequence_ = std::max(longestSequence_, sequence.bytes.size());
    }
  }
}

void KeyDecoder::Feed(std::string_view bytes, Clock::time_point now) {
  Expire(now);
  if (bytes.empty()) return;
  if (pending_.empty()) pendingSince_ = now;
  pending_.append(bytes);
  Decode(false, now);
}

void KeyDecoder::Expire(Clock::time_point now) {
  const std::optional<Clock::time_point> deadline = Deadline();
  if (deadline && now >= *deadline) Decode(true, now);
}

std::optional<KeyDecoder::Clock::time_point> KeyDecoder::Deadline() const {
  if (pending_.empty()) return std::nullopt;
  const bool onlyEsc = pending_.find_first_not_of(kEscByte) == std::string::npos;
  return pendingSince_ + (onlyEsc ? kEscapeDelay : kSequenceWait);
}

KeyByte KeyDecoder::TakeKey() {
  const KeyByte key = keys_.front();
  keys_.pop_front();
  return key;
}

// Decides the front of the waiting bytes, again and again, until what is left has to wait
// for more. `expireFront`: the front has waited long enough and is decided as it stands;
// the bytes behind it then start their own wait.
void KeyDecoder::Decode(bool expireFront, Clock::time_point now) {
  bool expired = expireFront;
  while (!pending_.empty()) {
    const Step step = DecodeFront(expired || pending_.size() > kLongestPending);
    if (step.kind == Step::Kind::kWait) break;
    if (step.kind == Step::Kind::kKey) Emit(step.key, step.glyph);
    pending_.erase(0, step.length);
    pendingSince_ = now;
    expired = false;
  }
}

KeyDecoder::Step KeyDecoder::DecodeFront(bool expired) const {
  const unsigned char first = Byte(pending_, 0);
  if (first == kEsc) return DecodeEscape(expired);
  if (first >= 0x80) return DecodeCharacter(pending_, expired);
  // Ctrl-@ (or Ctrl-Space) would give the 0 that announces an extended key.
  if (first == 0) return Step::Key(kMeaningless, 1);
  if (first == kDel || first == kBackspace) return Step::Key({false, kBackspace}, 1);
  // tmux and some terminals send LF for keypad Enter; a bare LF would also scroll the
  // one-row window of a field and wipe it.
  if (first == kLineFeed) return Step::Key({false, kEnter}, 1);
  return Step::Key({false, first}, 1);
}

KeyDecoder::Step KeyDecoder::DecodeEscape(bool expired) const {
  const std::string_view bytes = pending_;
  if (bytes.size() == 1) return expired ? Step::Key({false, kEsc}, 1) : Step::Wait();
  const unsigned char second = Byte(bytes, 1);
  if (second == '[' || second == 'O') return DecodeSequence(bytes, expired);
  if (second == kEsc) {
    // ESC before a whole sequence is Alt with that key; otherwise the first ESC is Esc.
    if (bytes.size() == 2) return expired ? Step::Key({false, kEsc}, 1) : Step::Wait();
    const unsigned char third = Byte(bytes, 2);
    if (third != '[' && third != 'O') return Step::Key({false, kEsc}, 1);
    const Step inner = DecodeSequence(bytes.substr(1), expired);
    if (inner.kind == Step::Kind::kWait) return inner;
    return Step::Key(kMeaningless, 1 + inner.length);
  }
  // An Alt chord: ESC and one key, which may be a character of several bytes. The key is
  // without meaning whatever it is, so a malformed one ends where it breaks.
  const utf8::Decoded key = utf8::DecodeFront(bytes.substr(1));
  if (key.kind == utf8::Decoded::Kind::kIncomplete && !expired) return Step::Wait();
  return Step::Key(kMeaningless, 1 + key.length);
}

// `bytes` starts with ESC [ or ESC O.
KeyDecoder::Step KeyDecoder::DecodeSequence(std::string_view bytes, bool expired) const {
  // A known sequence, the longest that fits; wait while the bytes could still grow into
  // a longer one.
  auto next = sequences_.lower_bound(bytes);
  if (next != sequences_.end() && next->first == bytes) ++next;
  const bool couldGrow = next != sequences_.end() && next->first.starts_with(bytes);
  if (couldGrow && !expired) return Step::Wait();
  for (std::size_t length = std::min(longestSequence_, bytes.size()); length >= 2; --length) {
    if (const auto known = Lookup(bytes.substr(0, length))) return Step::Key(*known, length);
  }

  // Any other sequence is one key without meaning; its end is found by its form:
  // parameter bytes, then one final byte.
  const auto unknown = [&](std::size_t length) {
    if (length == bytes.size() && !expired) return Step::Wait();
    return Step::Key(kMeaningless, length);
  };
  if (Byte(bytes, 1) == '[' && bytes.size() > 2 && bytes[2] == '[') {
    // The Linux console's form of F1-F5: ESC [ [ and one letter.
    if (bytes.size() == 3) return unknown(3);
    return Step::Key(kMeaningless, IsFinal(Byte(bytes, 3)) ? 4 : 3);
  }
  std::size_t end = 2;
  while (end < bytes.size() && IsParameter(Byte(bytes, end)) && end - 2 < kLongestParameters)
    ++end;
  if (end == bytes.size()) return unknown(end);
  // A control code or a character inside is not part of any sequence: it ends there.
  if (!IsFinal(Byte(bytes, end))) return Step::Key(kMeaningless, end);
  const std::string_view sequence = bytes.substr(0, end + 1);
  const std::string_view parameters = sequence.substr(2, sequence.size() - 3);
  const char final = sequence.back();

  // A known key with a modifier: ESC [ 1 ; m A, ESC [ n ; m ~, ESC O m A, and rxvt's
  // ESC [ n $ for Shift. Shift (m = 2) leaves the cursor block keys as they are.
  std::string base;
  std::optional<int> modifier;
  const std::size_t separator = parameters.find(';');
  const std::string_view head = parameters.substr(0, separator);
  if (separator != std::string_view::npos) {
    modifier = SmallNumber(parameters.substr(separator + 1));
    if (final == '~') {
      base = std::string(sequence.substr(0, 2)) + std::string(head) + "~";
    } else if (head.empty() || head == "1") {
      base = std::string(sequence.substr(0, 2)) + final;
    }
  } else if (sequence[1] == 'O') {
    modifier = SmallNumber(parameters);
    base = std::string(sequence.substr(0, 2)) + final;
  } else if (final == '$') {
    modifier = 2;
    base = std::string(sequence.substr(0, 2)) + std::string(parameters) + "~";
  }
  const std::optional<PcKey> key = base.empty() ? std::nullopt : Lookup(base);
  if (key && modifier) {
    if (*modifier == 1) return Step::Key(*key, sequence.size());
    if (*modifier == 2 && key->extended && IsCursorBlockKey(key->code))
      return Step::Key(*key, sequence.size());
  }
  return Step::Key(kMeaningless, sequence.size());
}

// `bytes` starts with a byte of 80h or above.
KeyDecoder::Step KeyDecoder::DecodeCharacter(std::string_view bytes, bool expired) const {
  char32_t value = 0;
  std::size_t length = 1;
  if (!characters_.utf8) {
    value = characters_.upperHalf[Byte(bytes, 0) - 0x80];
  } else {
    // A broken character is dropped; the byte that broke it starts anew.
    const utf8::Decoded character = utf8::DecodeFront(bytes);
    switch (character.kind) {
      case utf8::Decoded::Kind::kIncomplete:
        return expired ? Step::Drop(character.length) : Step::Wait();
      case utf8::Decoded::Kind::kInvalid:
        return Step::Drop(character.length);
      case utf8::Decoded::Kind::kComplete:
        break;
    }
    value = character.codePoint;
    length = character.length;
  }
  if (value < 0x80) return Step::Drop(length);  // no character set gives ASCII this way
  const std::optional<std::uint8_t> byte = Cp437FromCodePoint(value);
  if (!byte) return Step::Drop(length);
  return Step::Key({false, *byte}, length, *byte < 0x20 || *byte == kDel);
}

std::optional<PcKey> KeyDecoder::Lookup(std::string_view sequence) const {
  const auto found = sequences_.find(sequence);
  if (found == sequences_.end()) return std::nullopt;
  return found->second;
}

void KeyDecoder::Emit(const PcKey& key, bool glyph) {
  if (key.extended) {
    keys_.push_back({0, false});
    keys_.push_back({key.code, false});
  } else {
    keys_.push_back({key.code, glyph});
  }
}

}  // namespace horalis
