/*
 * Builds one fixed table from escape sequences to PC keys and tells which scan codes keep their
 * meaning under Shift. KeyDecoder's constructor copies the table into its lookup map after the
 * terminal's own sequences, so an entry here yields to the terminal's for the same bytes. The
 * decoder also strips a modifier from a sequence and looks up the plain form, so dropping a plain
 * entry can lose its shifted form too.
 */
#include "common/key_sequences.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/keys.h"

namespace horalis {

namespace {

PcKey Extended(std::uint8_t scanCode) {
  return {true, scanCode};
}

// Emitted as a single byte without the glyph mark, so the keypad's '\r' arrives as the control key
// Enter (13).
PcKey Character(char character) {
  return {false, static_cast<std::uint8_t>(character)};
}

// Each entry starts with ESC and has at least three bytes; the decoder's constructor skips single
// bytes and whatever does not start with ESC.
std::vector<KeySequence> BuildCommonSequences() {
  const std::string csi = "\x1b[";
  const std::string ss3 = "\x1bO";
  std::vector<KeySequence> sequences = {
      // Cursor keys: ESC [ in normal cursor mode, ESC O in application mode.
      {csi + "A", Extended(scan::kUp)},
      {csi + "B", Extended(scan::kDown)},
      {csi + "C", Extended(scan::kRight)},
      {csi + "D", Extended(scan::kLeft)},
      {csi + "H", Extended(scan::kHome)},
      {csi + "F", Extended(scan::kEnd)},
      {ss3 + "A", Extended(scan::kUp)},
      {ss3 + "B", Extended(scan::kDown)},
      {ss3 + "C", Extended(scan::kRight)},
      {ss3 + "D", Extended(scan::kLeft)},
      {ss3 + "H", Extended(scan::kHome)},
      {ss3 + "F", Extended(scan::kEnd)},
      // rxvt's shifted cursor keys.
      {csi + "a", Extended(scan::kUp)},
      {csi + "b", Extended(scan::kDown)},
      {csi + "c", Extended(scan::kRight)},
      {csi + "d", Extended(scan::kLeft)},
      // The editing keys, VT220 style; 7 and 8 are rxvt's Home and End.
      {csi + "1~", Extended(scan::kHome)},
      {csi + "2~", Extended(scan::kInsert)},
      {csi + "3~", Extended(scan::kDelete)},
      {csi + "4~", Extended(scan::kEnd)},
      {csi + "5~", Extended(scan::kPgUp)},
      {csi + "6~", Extended(scan::kPgDn)},
      {csi + "7~", Extended(scan::kHome)},
      {csi + "8~", Extended(scan::kEnd)},
      // F1-F4: ESC O P-S (xterm, screen, tmux), ESC [ 11-14 ~ (rxvt, older xterm),
      // ESC [ [ A-E for F1-F5 (the Linux console).
      {ss3 + "P", Extended(scan::kF1)},
      {ss3 + "Q", Extended(scan::kF2)},
      {ss3 + "R", Extended(scan::kF3)},
      {ss3 + "S", Extended(scan::kF4)},
      {csi + "11~", Extended(scan::kF1)},
      {csi + "12~", Extended(scan::kF2)},
      {csi + "13~", Extended(scan::kF3)},
      {csi + "14~", Extended(scan::kF4)},
      {csi + "[A", Extended(scan::kF1)},
      {csi + "[B", Extended(scan::kF2)},
      {csi + "[C", Extended(scan::kF3)},
      {csi + "[D", Extended(scan::kF4)},
      {csi + "[E", Extended(scan::kF5)},
      // F5-F12 alike everywhere.
      {csi + "15~", Extended(scan::kF5)},
      {csi + "17~", Extended(scan::kF6)},
      {csi + "18~", Extended(scan::kF7)},
      {csi + "19~", Extended(scan::kF8)},
      {csi + "20~", Extended(scan::kF9)},
      {csi + "21~", Extended(scan::kF10)},
      {csi + "23~", Extended(scan::kF11)},
      {csi + "24~", Extended(scan::kF12)},
      // The numeric keypad in application mode.
      {ss3 + "M", Character('\r')},
      {ss3 + "j", Character('*')},
      {ss3 + "k", Character('+')},
      {ss3 + "l", Character(',')},
      {ss3 + "m", Character('-')},
      {ss3 + "n", Character('.')},
      {ss3 + "o", Character('/')},
      {ss3 + "X", Character('=')},
  };
  // Keypad digits run from ESC O p for 0 to ESC O y for 9: for '7' the sum is 'p' + 7 = 'w'. The
  // sum is an int, hence the cast back to a character.
  for (char digit = '0'; digit <= '9'; ++digit) {
    sequences.push_back({ss3 + static_cast<char>('p' + (digit - '0')), Character(digit)});
  }
  return sequences;
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid and a
// decoder may be constructed during static initialization.
const std::vector<KeySequence>& CommonKeySequences() {
  static const std::vector<KeySequence> sequences = BuildCommonSequences();
  return sequences;
}

// Ask only about extended keys, since 48h is Up here but also the letter "H". Shift-Up, ESC [ 1 ;
// 2 A, is looked up as ESC [ A, gives 48h and stays Up; Shift-F5, ESC [ 15 ; 2 ~, gives 3Fh, is
// not in the list and becomes a key without meaning.
bool IsCursorBlockKey(std::uint8_t scanCode) {
  constexpr std::array kCursorBlock = {scan::kUp,     scan::kDown,  scan::kLeft, scan::kRight,
                                       scan::kHome,   scan::kEnd,   scan::kPgUp, scan::kPgDn,
                                       scan::kInsert, scan::kDelete};
  return std::find(kCursorBlock.begin(), kCursorBlock.end(), scanCode) != kCursorBlock.end();
}

}  // namespace horalis
