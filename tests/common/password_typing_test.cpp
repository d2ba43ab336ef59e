// The keys of the tools' password prompt, as a terminal sends them: bytes with the time
// they arrived in, the entry (or its cancelling) and the stars shown out. No terminal and
// no clock: the times are given.
#include "common/password_typing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace horalis::testing {
namespace {

using namespace std::string_literals;
using Clock = PasswordTyping::Clock;
using std::chrono::milliseconds;

// Feeds typed bytes with made-up arrival times through PasswordTyping and compares the resulting
// entry and the echoed text with tables of expected values. Each test hands its rows to
// ExpectTyped, which starts a new PasswordTyping per row, feeds the arrivals in order and joins
// what the calls return. Outcome turns the end state into one string and Visible makes both sides
// readable, so a row compares plain text. The last test skips the tables and follows the deadline
// from one Feed to the next. Times count from kStart, the clock's epoch; only the differences
// matter.
const Clock::time_point kStart{};

// Bytes that arrive together, so many milliseconds after the first.
struct Arrival {
  int ms;
  // May be empty: such an arrival brings no key, only a later time, which is how a lone ESC gets
  // decided.
  std::string bytes;
};

struct Case {
  const char* what;
  std::vector<Arrival> typed;
  std::string outcome;  // "entry <keys>", "cancelled" or "open <keys so far>"
  std::string shown;    // what was written behind the prompt
};

// Control codes and the bytes beyond ASCII made readable for a failure message.
std::string Visible(const std::string& text) {
  std::string visible;
  for (const char c : text) {
    // Where char is signed, a byte such as 0xC3 would be negative: it would pass the test for
    // control codes and print with its sign extended.
    const auto byte = static_cast<unsigned char>(c);
    // Tested before the other control codes, or it would read <08>. A star wiped out with "\b \b"
    // thus appears as "<BS> <BS>".
    if (byte == '\b') {
      visible += "<BS>";
    } else if (byte < 0x20 || byte >= 0x7F) {
      // Room enough: one byte gives four characters, such as <C3>, and the terminating zero.
      char hex[8];
      std::snprintf(hex, sizeof hex, "<%02X>", byte);
      visible += hex;
    } else {
      visible += c;
    }
  }
  return visible;
}

// The keys typed before a cancel are left out, so a cancelled row checks them only through its
// stars.
std::string Outcome(const PasswordTyping& typing) {
  switch (typing.Current()) {
    case PasswordKeys::State::kOpen:
      return "open " + typing.Entry();
    case PasswordKeys::State::kDone:
      return "entry " + typing.Entry();
    case PasswordKeys::State::kCancelled:
      return "cancelled";
  }
  // Reached only by a value outside the three states; it matches no expected outcome, so the row
  // fails.
  return "?";
}

// The default character set must decode UTF-8, since rows without a set of their own type
// characters of several bytes.
void ExpectTyped(const std::vector<Case>& cases, CharacterSet characters = {}) {
  for (const Case& c : cases) {
    PasswordTyping typing(characters);
    std::string shown;
    for (const Arrival& arrival : c.typed)
      shown += typing.Feed(arrival.bytes, kStart + milliseconds(arrival.ms));
    EXPECT_EQ(Visible(Outcome(typing)), Visible(c.outcome)) << c.what;
    EXPECT_EQ(Visible(shown), Visible(c.shown)) << c.what;
  }
}

// Five real keys surround the sequences in each row, so a leaked byte shows: were the A of the
// first arrow a key, the entry would begin 1A2 and end before the last digit.
TEST(ExportPasswordTyping, ExtendedKeysDoNothing) {
  ExpectTyped({
      {"arrows in both cursor modes",
       {{0, "1\x1b[A2\x1b[B3\x1bOC4\x1bOD5"}},
       "entry 12345",
       "*****"},
      {"F1, F4 (xterm), F5, F12",
       {{0, "\x1bOP1\x1bOS2\x1b[15~3\x1b[24~45"}},
       "entry 12345",
       "*****"},
      {"F1, F4 (rxvt), F1, F5 (Linux console)",
       {{0, "\x1b[11~1\x1b[14~2\x1b[[A3\x1b[[E45"}},
       "entry 12345",
       "*****"},
      {"Delete, Insert, Home, End, PgUp, PgDn",
       {{0, "1\x1b[3~2\x1b[2~3\x1b[H\x1b[F4\x1b[5~\x1b[6~5"}},
       "entry 12345",
       "*****"},
      {"rxvt: Home, End, Shift-Up, Shift-Insert, Shift-Delete, Ctrl-Up",
       {{0, "\x1b[7~1\x1b[8~2\x1b[a3\x1b[2$4\x1b[3$\x1bOa5"}},
       "entry 12345",
       "*****"},
      {"xterm: Ctrl-Up, Shift-F5, Alt-Delete",
       {{0, "1\x1b[1;5A2\x1b[15;2~3\x1b[3;3~45"}},
       "entry 12345",
       "*****"},
      {"Alt chords: ESC and a letter, a digit, Backspace",
       {{0,
         "\x1bx1\x1b"
         "22\x1b\x7f"
         "345"}},
       "entry 12345",
       "*****"},
      {"an Alt chord with a character of two bytes",
       {{0,
         "\x1b\xc3\xa4"
         "12345"}},
       "entry 12345",
       "*****"},
      {"Alt and an arrow: ESC ESC [ A", {{0, "1\x1b\x1b[A2345"}}, "entry 12345", "*****"},
      {"rxvt's Alt with the eighth bit is no UTF-8 character",
       {{0,
         "1\xf8"
         "2345"}},
       "entry 12345",
       "*****"},
      {"a sequence no terminal sends", {{0, "1\x1b[99;99;99z2345"}}, "entry 12345", "*****"},
      {"a sequence split over two reads", {{0, "1\x1b["}, {50, "A2345"}}, "entry 12345", "*****"},
      {"ESC followed at once by [A is Up, not Esc",
       {{0, "12\x1b"}, {10, "[A345"}},
       "entry 12345",
       "*****"},
  });
}

// "\b \b" steps back, overwrites the star with a space and steps back again. Ctrl-U sends it once
// per key held: three times after 123. Literals are split after codes like \x7f because a hex
// escape would swallow the digits that follow.
TEST(ExportPasswordTyping, BackspaceAndCtrlUTakeKeysBack) {
  ExpectTyped({
      {"Backspace as DEL takes the last key back",
       {{0,
         "123\x7f"
         "456"}},
       "entry 12456",
       "***\b \b***"},
      {"Backspace as ^H", {{0, "12\b3456"}}, "entry 13456", "**\b \b****"},
      {"Backspace twice",
       {{0,
         "1234\x7f\x7f"
         "567"}},
       "entry 12567",
       "****\b \b\b \b***"},
      {"Backspace on an empty entry shows nothing", {{0, "\x7f\b12345"}}, "entry 12345", "*****"},
      {"Ctrl-U clears the entry and its stars",
       {{0,
         "123\x15"
         "80736"}},
       "entry 80736",
       "***\b \b\b \b\b \b*****"},
      {"Ctrl-U on an empty entry shows nothing",
       {{0,
         "\x15"
         "12345"}},
       "entry 12345",
       "*****"},
      {"Enter after Ctrl-U ends with what was typed since",
       {{0,
         "12\x15"
         "3\r"}},
       "entry 3",
       "**\b \b\b \b*"},
      {"a key taken back leaves room for a fifth",
       {{0,
         "1234\x7f"
         "45"}},
       "entry 12345",
       "****\b \b**"},
  });
}

// The s suffix keeps the whole length of the literal with Ctrl-@, a zero byte. As a plain C string
// it would end there, and the row would stay at "open 1234".
TEST(ExportPasswordTyping, OtherControlKeysDoNothing) {
  ExpectTyped({
      {"Ctrl-S and Ctrl-Q: no flow control",
       {{0,
         "1\x13"
         "2\x11"
         "345"}},
       "entry 12345",
       "*****"},
      {"Tab, Ctrl-Z, Ctrl-\\, Ctrl-V, Ctrl-O, Ctrl-@",
       {{0,
         "1\t2\x1a"
         "3\x1c\x16"
         "4\x0f\0"
         "5"s}},
       "entry 12345",
       "*****"},
  });
}

// The limit is inclusive: 25 ms after ESC the entry is cancelled, at 24 ms it is still open. Once
// ended, by whichever key, later bytes change neither the outcome nor the stars.
TEST(ExportPasswordTyping, EnterOrTheFifthKeyEndsEscAndCtrlCCancel) {
  ExpectTyped({
      {"five keys", {{0, "80736"}}, "entry 80736", "*****"},
      {"small letters in capitals", {{0, "abcde"}}, "entry ABCDE", "*****"},
      {"Enter ends early", {{0, "12\r"}}, "entry 12", "**"},
      {"LF ends early (keypad Enter under tmux)", {{0, "12\n"}}, "entry 12", "**"},
      {"keypad Enter in application mode", {{0, "12\x1bOM"}}, "entry 12", "**"},
      {"Enter alone: an empty entry", {{0, "\r"}}, "entry ", ""},
      {"keys after the fifth are no part of it", {{0, "80736xyz\r"}}, "entry 80736", "*****"},
      {"keys after Enter are no part of it", {{0, "12\r345"}, {40, "6"}}, "entry 12", "**"},
      {"Esc alone, once nothing followed for 25 ms", {{0, "12\x1b"}, {25, ""}}, "cancelled", "**"},
      {"Esc still undecided after 24 ms", {{0, "12\x1b"}, {24, ""}}, "open 12", "**"},
      {"keys after a lone Esc are no part of it", {{0, "12\x1b"}, {30, "345"}}, "cancelled", "**"},
      {"[A long after ESC: Esc, and the rest no part of it",
       {{0, "1\x1b"}, {30, "[A2345"}},
       "cancelled",
       "*"},
      {"Esc twice", {{0, "\x1b\x1b"}, {25, ""}}, "cancelled", ""},
      {"Ctrl-C",
       {{0,
         "12\x03"
         "345"}},
       "cancelled",
       "**"},
  });
}

// Control keys are recognised before characters become bytes: a typed 0x0D is Enter, while ♪ is
// stored as 0x0D and counts as a key. ä becomes Ä, byte 0x8E.
TEST(ExportPasswordTyping, CharactersAreTheirCodePage437Bytes) {
  ExpectTyped({
      {"a UTF-8 letter, in capitals",
       {{0,
         "\xc3\xa4"
         "1234"}},
       "entry \x8E"
       "1234",
       "*****"},
      {"a glyph that shares its byte with Enter is a key", {{0, "12♪45"}}, "entry 12\r45", "*****"},
      {"a glyph that shares its byte with Esc is a key",
       {{0, "1←345"}},
       "entry 1\x1b"
       "345",
       "*****"},
      {"a character without a byte is dropped", {{0, "1€2345"}}, "entry 12345", "*****"},
      {"a character split over two reads",
       {{0, "1\xc3"},
        {5,
         "\xa4"
         "234"}},
       "entry 1\x8E"
       "234",
       "*****"},
  });
  CharacterSet latin1;
  latin1.utf8 = false;
  // The table starts at byte 0x80, so 0xE4 is slot 100. This is the one byte beyond ASCII that the
  // row types.
  latin1.upperHalf[0xE4 - 0x80] = U'ä';
  ExpectTyped({{"a Latin-1 terminal",
                {{0,
                  "\xe4"
                  "1234"}},
                "entry \x8E"
                "1234",
                "*****"}},
              latin1);
}

// The poll of the prompt waits exactly until this deadline: the decoder's own.
TEST(ExportPasswordTyping, WaitsForMoreOnlyWhileTheDecoderDoes) {
  PasswordTyping typing;
  EXPECT_FALSE(typing.Deadline());
  typing.Feed("1\x1b", kStart);
  EXPECT_EQ(typing.Deadline(), kStart + KeyDecoder::kEscapeDelay);
  typing.Feed("[", kStart + milliseconds(5));
  // Counted from the ESC at kStart, not from the "[" 5 ms later: further bytes of a sequence do
  // not restart the wait.
  EXPECT_EQ(typing.Deadline(), kStart + KeyDecoder::kSequenceWait);
  typing.Feed("A", kStart + milliseconds(6));
  // The A completes the arrow, so nothing is undecided; the entry still holds just the 1.
  EXPECT_FALSE(typing.Deadline());
  // Once the entry has ended, bytes still waiting are no reason to wait.
  typing.Feed("2345\x1b", kStart + milliseconds(7));
  // The 1 from the first call and 2345 make five keys, so the entry is done before the ESC behind
  // them.
  EXPECT_EQ(typing.Current(), PasswordKeys::State::kDone);
  EXPECT_FALSE(typing.Deadline());
}

}  // namespace
}  // namespace horalis::testing
