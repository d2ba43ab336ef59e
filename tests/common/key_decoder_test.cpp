/*
 * Feeds a key decoder the bytes that terminals send and compares the key bytes it gives back. Feed
 * takes bytes with their time of arrival, Deadline tells how long an unfinished start may wait,
 * Expire ends that wait, and HasKey and TakeKey hand out the finished keys. Times are passed in as
 * arguments, so no test sleeps. The table tests let every deadline run out through Decode, while
 * the tests of timing drive one decoder step by step. An extended key is the byte 0 followed by a
 * scan code, and the glyph flag tells a typed character from the control code of the same value.
 */
#include "common/key_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "common/keys.h"

namespace horalis {
namespace {

using Clock = KeyDecoder::Clock;
using std::chrono::milliseconds;

// An arbitrary origin is enough, because the tests only add offsets to it.
const Clock::time_point kStart{};

// Takes the finished keys only. Bytes still waiting for their end stay in the decoder, so a test
// can go on feeding the same one.
std::vector<KeyByte> Taken(KeyDecoder& decoder) {
  std::vector<KeyByte> keys;
  while (decoder.HasKey())
    keys.push_back(decoder.TakeKey());
  return keys;
}

// What the keys of one burst of bytes give, once the decoder has waited long enough.
std::vector<KeyByte> Decode(const std::string& bytes, KeyDecoder decoder = KeyDecoder{}) {
  // The decoder is a copy, so a caller can decode several bursts with one configured decoder, each
  // from the same fresh state.
  decoder.Feed(bytes, kStart);
  // One expiry may not settle everything: after ESC ESC the first gives up only the first ESC, and
  // the second then has a deadline of its own. The loop ends because an expiry at the deadline
  // itself already counts.
  while (const auto deadline = decoder.Deadline())
    decoder.Expire(*deadline);
  return Taken(decoder);
}

// Makes a failed comparison readable: the typed character • shows as 7(glyph), Ctrl-G as a plain
// 7.
std::string Show(const std::vector<KeyByte>& keys) {
  std::string text;
  for (const KeyByte& key : keys) {
    text += std::to_string(key.byte);
    if (key.glyph) text += "(glyph)";
    text += ' ';
  }
  return text;
}

// Both halves are expected without the glyph flag, and in this order, since the 0 announces that a
// scan code follows.
std::vector<KeyByte> Extended(std::uint8_t scanCode) {
  return {{0, false}, {scanCode, false}};
}

std::vector<KeyByte> Characters(const std::string& bytes) {
  std::vector<KeyByte> keys;
  // The cast keeps bytes above 127 in range where char is signed: \x84 becomes 132 and not -124.
  for (const char c : bytes)
    keys.push_back({static_cast<std::uint8_t>(c), false});
  return keys;
}

// Expected where bytes form one key that has no use here. Comparing with exactly this pair also
// proves that no part of the sequence leaked out as text.
const std::vector<KeyByte> kMeaningless = Extended(scan::kWithoutMeaning);

struct Case {
  const char* name;
  // A std::string rather than a C string, so that a case can hold a NUL byte, as Ctrl-Space does.
  std::string bytes;
  std::vector<KeyByte> expected;
};

void ExpectDecoded(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Each case gets a new decoder from the default argument, so nothing left waiting by one case
    // reaches the next.
    const std::vector<KeyByte> keys = Decode(c.bytes);
    EXPECT_EQ(keys, c.expected) << c.name << ": got " << Show(keys);
  }
}

// The numbers before the tilde have gaps and cannot be computed from the key: 15 is F5 but 17 is
// F6, and 21 is F10 but 23 is F11.
TEST(KeyDecoderTest, FunctionKeysInTheFormsOfEveryTerminal) {
  ExpectDecoded({
      {"F1 xterm", "\x1bOP", Extended(scan::kF1)},
      {"F2 xterm", "\x1bOQ", Extended(scan::kF2)},
      {"F3 xterm", "\x1bOR", Extended(scan::kF3)},
      {"F4 xterm", "\x1bOS", Extended(scan::kF4)},
      {"F1 rxvt", "\x1b[11~", Extended(scan::kF1)},
      {"F4 rxvt", "\x1b[14~", Extended(scan::kF4)},
      {"F1 Linux console", "\x1b[[A", Extended(scan::kF1)},
      {"F5 Linux console", "\x1b[[E", Extended(scan::kF5)},
      {"F5", "\x1b[15~", Extended(scan::kF5)},
      {"F6", "\x1b[17~", Extended(scan::kF6)},
      {"F7", "\x1b[18~", Extended(scan::kF7)},
      {"F8", "\x1b[19~", Extended(scan::kF8)},
      {"F9", "\x1b[20~", Extended(scan::kF9)},
      {"F10", "\x1b[21~", Extended(scan::kF10)},
      {"F11", "\x1b[23~", Extended(scan::kF11)},
      {"F12", "\x1b[24~", Extended(scan::kF12)},
  });
}

// The same letter after ESC [ and after ESC O must give the same key, as the terminal's cursor
// mode decides which is sent. Home has four forms here: two with H, and the numbers 1 and 7.
TEST(KeyDecoderTest, CursorBlockInBothCursorModes) {
  ExpectDecoded({
      {"Up", "\x1b[A", Extended(scan::kUp)},
      {"Down", "\x1b[B", Extended(scan::kDown)},
      {"Right", "\x1b[C", Extended(scan::kRight)},
      {"Left", "\x1b[D", Extended(scan::kLeft)},
      {"Up, application mode", "\x1bOA", Extended(scan::kUp)},
      {"Down, application mode", "\x1bOB", Extended(scan::kDown)},
      {"Right, application mode", "\x1bOC", Extended(scan::kRight)},
      {"Left, application mode", "\x1bOD", Extended(scan::kLeft)},
      {"Home xterm", "\x1b[H", Extended(scan::kHome)},
      {"End xterm", "\x1b[F", Extended(scan::kEnd)},
      {"Home application mode", "\x1bOH", Extended(scan::kHome)},
      {"Home screen, Linux console", "\x1b[1~", Extended(scan::kHome)},
      {"Home rxvt", "\x1b[7~", Extended(scan::kHome)},
      {"End screen, Linux console", "\x1b[4~", Extended(scan::kEnd)},
      {"End rxvt", "\x1b[8~", Extended(scan::kEnd)},
      {"Insert", "\x1b[2~", Extended(scan::kInsert)},
      {"Delete", "\x1b[3~", Extended(scan::kDelete)},
      {"PgUp", "\x1b[5~", Extended(scan::kPgUp)},
      {"PgDn", "\x1b[6~", Extended(scan::kPgDn)},
  });
}

// The letters p to y stand for 0 to 9 in order, so p, w, s, p is 0730. They arrive as ordinary
// characters, not as extended keys.
TEST(KeyDecoderTest, KeypadInApplicationModeTypesDigitsAndSigns) {
  ExpectDecoded({
      {"keypad 0-9", "\x1bOp\x1bOq\x1bOr\x1bOs\x1bOt\x1bOu\x1bOv\x1bOw\x1bOx\x1bOy",
       Characters("0123456789")},
      {"keypad Enter", "\x1bOM", Characters("\r")},
      {"keypad + - * / .", "\x1bOk\x1bOm\x1bOj\x1bOo\x1bOn", Characters("+-*/.")},
      {"keypad , and =", "\x1bOl\x1bOX", Characters(",=")},
      {"a time typed on the keypad", "\x1bOp\x1bOw\x1bOs\x1bOp", Characters("0730")},
  });
}

// In the xterm forms the number after the semicolon is 1 plus Shift 1, Alt 2 and Ctrl 4: 2 is
// Shift, 3 Alt, 5 Ctrl, and 1 no modifier. Rxvt changes the letter's case or the last character
// instead, so ESC [ a is Shift-Up but ESC O a is Ctrl-Up.
TEST(KeyDecoderTest, ModifiersFollowThePcKeyboard) {
  ExpectDecoded({
      // Shift with a cursor block key is that key; anything else is a key without meaning.
      {"Shift-Up xterm", "\x1b[1;2A", Extended(scan::kUp)},
      {"Shift-PgDn xterm", "\x1b[6;2~", Extended(scan::kPgDn)},
      {"Shift-Up rxvt", "\x1b[a", Extended(scan::kUp)},
      {"Shift-Home rxvt", "\x1b[7$", Extended(scan::kHome)},
      {"Up with modifier 1", "\x1b[1;1A", Extended(scan::kUp)},
      {"Shift-F1 xterm", "\x1b[1;2P", kMeaningless},
      {"Shift-F5 xterm", "\x1b[15;2~", kMeaningless},
      {"Ctrl-Left xterm", "\x1b[1;5D", kMeaningless},
      {"Alt-Up xterm", "\x1b[1;3A", kMeaningless},
      {"Ctrl-F5 xterm", "\x1b[15;5~", kMeaningless},
      {"Ctrl-F1 old xterm", "\x1bO5P", kMeaningless},
      {"Ctrl-Up rxvt", "\x1bOa", kMeaningless},
      {"Ctrl-F1 rxvt", "\x1b[11^", kMeaningless},
      {"Shift-Tab", "\x1b[Z", kMeaningless},
  });
}

// An unknown sequence has to be consumed up to its final byte; otherwise ESC [ 200~ would type
// 200~ into a field.
TEST(KeyDecoderTest, UnknownSequencesAreOneKeyWithoutMeaningNeverText) {
  ExpectDecoded({
      {"F13 Linux console", "\x1b[25~", kMeaningless},
      {"unknown CSI", "\x1b[200~", kMeaningless},
      {"focus in", "\x1b[I", kMeaningless},
      {"unknown SS3", "\x1bOz", kMeaningless},
      {"kitty key", "\x1b[120;3u", kMeaningless},
      {"Linux console, unknown letter", "\x1b[[Z", kMeaningless},
      {"followed by a typed key", "\x1b[21;7~x",
       [] {
         auto keys = kMeaningless;
         keys.push_back({'x', false});
         return keys;
       }()},
      {"a control code ends it", "\x1b[12\r",
       [] {
         // The control code ends the broken sequence but is not swallowed with it: Enter still
         // arrives as 13.
         auto keys = kMeaningless;
         keys.push_back({13, false});
         return keys;
       }()},
  });
}

// ESC and the whole character after it are one key, so neither byte of a UTF-8 ä is left over. ESC
// [ and ESC O may still begin a sequence and become chords only when their wait runs out. The
// literal for Alt-7 is split because the 7 would otherwise extend the hex escape.
TEST(KeyDecoderTest, AltChordsAreExtendedKeysWithoutMeaning) {
  ExpectDecoded({
      {"Alt-x", "\x1bx", kMeaningless},
      {"Alt-7",
       "\x1b"
       "7",
       kMeaningless},
      {"Alt-Enter", "\x1b\r", kMeaningless},
      {"Alt-Backspace", "\x1b\x7f", kMeaningless},
      {"Alt-ä", "\x1b\xc3\xa4", kMeaningless},
      {"Alt-[ alone", "\x1b[", kMeaningless},
      {"Alt-O alone", "\x1bO", kMeaningless},
      {"Alt-Up rxvt", "\x1b\x1b[A", kMeaningless},
      {"Alt-F1 rxvt", "\x1b\x1bOP", kMeaningless},
  });
}

// LF becomes 13 and DEL becomes 8, so callers see one code for Enter and one for Backspace.
// Ctrl-Space must give the full pair, since a 0 alone would make the next key look like a scan
// code.
TEST(KeyDecoderTest, SingleBytesKeepThePcMeaning) {
  ExpectDecoded({
      {"Enter", "\r", Characters("\r")},
      {"LF, keypad Enter in tmux", "\n", Characters("\r")},
      {"Backspace as DEL", "\x7f", Characters("\b")},
      {"Backspace as Ctrl-H", "\b", Characters("\b")},
      {"Tab", "\t", Characters("\t")},
      {"Ctrl-G", "\a", Characters("\a")},
      {"Ctrl-S, Ctrl-Q, Ctrl-V, Ctrl-O", "\x13\x11\x16\x0f", Characters("\x13\x11\x16\x0f")},
      {"letters and digits", "aZ09 :", Characters("aZ09 :")},
      {"Ctrl-Space", std::string(1, '\0'), kMeaningless},
      {"Esc", "\x1b", Characters("\x1b")},
      {"Esc twice", "\x1b\x1b", Characters("\x1b\x1b")},
      {"Esc, then Alt-x", "\x1b\x1bx",
       [] {
         // Only the last ESC joins the x; the one before it is the Esc key. With ESC [ A instead
         // of the x, both belong to a single Alt-Up.
         auto keys = Characters("\x1b");
         keys.insert(keys.end(), kMeaningless.begin(), kMeaningless.end());
         return keys;
       }()},
  });
}

// The flag is set where the byte is also a control code or 127, so a typed ♪ does not act as
// Enter. A character without a byte gives no key at all rather than a substitute, and a broken one
// is dropped without taking the letter behind it.
TEST(KeyDecoderTest, GlyphsAreTypedAsTheirBytes) {
  const std::vector<Case> cases = {
      {"ä ö ü ß", "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f", Characters("\x84\x94\x81\xe1")},
      {"box drawing", "\xe2\x95\x90", Characters("\xcd")},
      {"• is 7, typed", "\xe2\x80\xa2", {{7, true}}},
      {"◘ is 8, typed", "\xe2\x97\x98", {{8, true}}},
      {"○ is 9, typed", "\xe2\x97\x8b", {{9, true}}},
      {"♪ is 13, typed", "\xe2\x99\xaa", {{13, true}}},
      {"← is 27, typed", "\xe2\x86\x90", {{27, true}}},
      {"⌂ is 127, typed", "\xe2\x8c\x82", {{127, true}}},
      {"€ has no byte", "\xe2\x82\xac", {}},
      {"an emoji has none", "\xf0\x9f\x98\x80", {}},
      {"a C1 control has none", "\xc2\x85", {}},
      {"an overlong form", "\xc0\xaf", {}},
      {"a stray continuation byte", "\xa4x", Characters("x")},
      {"a broken character, then a letter", "\xe2\x80x", Characters("x")},
      {"a surrogate", "\xed\xa0\x80", {}},
  };
  ExpectDecoded(cases);
}

TEST(KeyDecoderTest, APastedLine) {
  EXPECT_EQ(
      Decode("a\xe2\x80\xa2\xe2\x99\xaa\xc3\xa4\xe2\x82\xac"
             "b"),
      (std::vector<KeyByte>{{'a', false}, {7, true}, {13, true}, {0x84, false}, {'b', false}}));
}

TEST(KeyDecoderTest, ASingleByteCharacterSet) {
  CharacterSet latin1;
  latin1.utf8 = false;
  // Entry i is the character of byte 0x80 + i. Byte E4 thus finds ä, which is 0x84 in code page
  // 437, while A4 finds the currency sign, which has no byte there and vanishes.
  for (std::size_t i = 0; i < latin1.upperHalf.size(); ++i)
    latin1.upperHalf[i] = static_cast<char32_t>(0x80 + i);
  EXPECT_EQ(Decode("\xe4\xdf\xa4", KeyDecoder({}, latin1)), Characters("\x84\xe1"));
}

TEST(KeyDecoderTest, TheTerminalsOwnSequencesComeFirst) {
  // The terminal's table wins over the built-in forms: ESC [ 11~ is F1 by default but F10 here. A
  // sequence missing from the table, such as ESC [ 15~, still falls back to them.
  const KeyDecoder decoder({{"\x1b[11~", {true, scan::kF10}},
                            {"\x1b[M", {true, scan::kF5}},
                            {"\x7f", {true, scan::kDelete}},
                            {"\x1b", {true, scan::kF1}}});
  EXPECT_EQ(Decode("\x1b[11~", decoder), Extended(scan::kF10));
  EXPECT_EQ(Decode("\x1b[M", decoder), Extended(scan::kF5));
  EXPECT_EQ(Decode("\x1b[15~", decoder), Extended(scan::kF5));
  // Single bytes are not taken from the description: DEL stays Backspace, ESC Esc.
  EXPECT_EQ(Decode("\x7f", decoder), Characters("\b"));
  EXPECT_EQ(Decode("\x1b", decoder), Characters("\x1b"));
}

TEST(KeyDecoderTest, ALoneEscIsEscOnceNothingFollowsInTime) {
  KeyDecoder decoder;
  decoder.Feed("\x1b", kStart);
  EXPECT_FALSE(decoder.HasKey());
  EXPECT_EQ(decoder.Deadline(), kStart + KeyDecoder::kEscapeDelay);
  // The deadline is inclusive: one millisecond earlier nothing is given up, at the exact time the
  // Esc is.
  decoder.Expire(kStart + KeyDecoder::kEscapeDelay - milliseconds(1));
  EXPECT_FALSE(decoder.HasKey());
  decoder.Expire(kStart + KeyDecoder::kEscapeDelay);
  EXPECT_EQ(Taken(decoder), Characters("\x1b"));
  EXPECT_FALSE(decoder.Deadline());
}

TEST(KeyDecoderTest, AKeyAfterTheDelayIsNoAltChord) {
  KeyDecoder decoder;
  decoder.Feed("\x1b", kStart);
  // No Expire comes in between, so Feed itself must settle what is overdue before it adds new
  // bytes. The test needs kEscapeDelay to be at most 40 ms.
  decoder.Feed("x", kStart + milliseconds(40));
  EXPECT_EQ(Taken(decoder), Characters("\x1bx"));
}

TEST(KeyDecoderTest, AKeyWithinTheDelayIsAnAltChord) {
  KeyDecoder decoder;
  decoder.Feed("\x1b", kStart);
  // Needs kEscapeDelay to be longer than 10 ms.
  decoder.Feed("x", kStart + milliseconds(10));
  EXPECT_EQ(Taken(decoder), kMeaningless);
}

TEST(KeyDecoderTest, ASequenceSplitInTwoReadsIsOneKey) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[1", kStart);
  EXPECT_FALSE(decoder.HasKey());
  // Once a sequence has clearly begun, it gets kSequenceWait instead of the Esc delay; the second
  // half 60 ms later must still fall within it.
  EXPECT_EQ(decoder.Deadline(), kStart + KeyDecoder::kSequenceWait);
  decoder.Feed("5~", kStart + milliseconds(60));
  EXPECT_EQ(Taken(decoder), Extended(scan::kF5));
}

TEST(KeyDecoderTest, AnUnfinishedSequenceNeverBecomesText) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[1", kStart);
  // The late tail is judged on its own: the overdue start gives one meaningless pair, and 5~ then
  // counts as typed characters.
  decoder.Feed("5~", kStart + KeyDecoder::kSequenceWait + milliseconds(1));
  auto expected = kMeaningless;
  for (const KeyByte key : Characters("5~"))
    expected.push_back(key);
  EXPECT_EQ(Taken(decoder), expected);
}

TEST(KeyDecoderTest, SequencesThatCouldGrowWaitForTheirEnd) {
  KeyDecoder decoder;
  decoder.Feed("\x1bO", kStart);
  EXPECT_FALSE(decoder.HasKey());
  decoder.Feed("p", kStart + milliseconds(5));
  EXPECT_EQ(Taken(decoder), Characters("0"));
  // The same decoder is used again, which shows that the finished keypad key left nothing behind
  // to disturb the next sequence.
  decoder.Feed("\x1b[[", kStart + milliseconds(10));
  EXPECT_FALSE(decoder.HasKey());
  decoder.Feed("B", kStart + milliseconds(15));
  EXPECT_EQ(Taken(decoder), Extended(scan::kF2));
}

TEST(KeyDecoderTest, ACharacterSplitInTwoReadsIsOneCharacter) {
  KeyDecoder decoder;
  decoder.Feed("\xe2\x99", kStart);
  EXPECT_FALSE(decoder.HasKey());
  decoder.Feed("\xaa", kStart + milliseconds(5));
  EXPECT_EQ(Taken(decoder), (std::vector<KeyByte>{{13, true}}));
}

TEST(KeyDecoderTest, KeysBehindAnEscWaitTheirOwnTime) {
  KeyDecoder decoder;
  decoder.Feed("\x1b\x1b", kStart);
  // Only the first ESC is given up here. Had the second gone with it, the [B that follows would be
  // typed as text instead of giving Down.
  decoder.Expire(kStart + KeyDecoder::kEscapeDelay);
  EXPECT_EQ(Taken(decoder), Characters("\x1b"));
  // The second ESC may still begin a sequence.
  decoder.Feed("[B", kStart + KeyDecoder::kEscapeDelay + milliseconds(1));
  EXPECT_EQ(Taken(decoder), Extended(scan::kDown));
}

TEST(KeyDecoderTest, GarbageNeverPilesUp) {
  KeyDecoder decoder;
  std::string garbage = "\x1b[";
  garbage += std::string(500, '1');
  decoder.Feed(garbage, kStart);
  // Taken without any Expire: a sequence with no end in sight must be given up by its length, not
  // only by time.
  const std::vector<KeyByte> keys = Taken(decoder);
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys[0], (KeyByte{0, false}));
  EXPECT_EQ(keys[1], (KeyByte{scan::kWithoutMeaning, false}));
  decoder.Expire(kStart + milliseconds(1000));
  // Nothing may be left waiting, or a caller that sleeps until the deadline would keep waking for
  // it.
  EXPECT_FALSE(decoder.Deadline());
}

}  // namespace
}  // namespace horalis
