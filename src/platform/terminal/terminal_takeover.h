// Takes the terminal over from the shell and gives it back: the terminal's modes (termios)
// and the strings that switch the terminal into the state the program draws in and back.
// The program draws on the alternate screen where the terminal has one, with the whole
// screen as the scrolling region, no attributes, no insert mode and automatic margins as
// the description says; on an xterm-like terminal an Alt chord is sent as Esc and the key
// (xterm's metaSendsEscape, private mode 1036) instead of an 8-bit character, which
// would type a letter such as á. The keypad stays in numeric mode, where it follows
// NumLock as on the PC. Needs a loaded TerminalDescription.
#pragma once

#include <termios.h>

#include <optional>
#include <string>

namespace horalis {

// The strings sent once the program's modes are set, for the loaded description of
// terminal type `type` (TERM) with `rows` lines.
std::string TakeoverStart(const std::string& type, int rows);
// The strings sent before the shell's modes come back.
std::string TakeoverEnd(const std::string& type);

// True for xterm and the terminals that follow its private modes (their type begins with
// "xterm", or their description switches the meta key with xterm's mode 1034).
bool FollowsXtermModes(const std::string& type);

// The shell's modes turned into the program's: the keys as KeyboardModes gives them, a
// line feed written as it stands (the program positions the cursor itself) and the input
// kept when Ctrl-C or Ctrl-Z is pressed.
termios ProgramModes(termios shellModes);

class TerminalTakeover {
 public:
  // Takes the terminal of `input` (the modes) and `output` (the strings), which has `rows`
  // lines, over at once.
  TerminalTakeover(int input, int output, std::string type, int rows);
  // Gives it back, if it is still taken.
  ~TerminalTakeover();
  TerminalTakeover(const TerminalTakeover&) = delete;
  TerminalTakeover& operator=(const TerminalTakeover&) = delete;

  // Reads the shell's modes as they are now, sets the program's and sends the start
  // strings for a terminal of `rows` lines. Does nothing while the terminal is taken.
  void Take(int rows);
  // Sends the end strings and puts the shell's modes back once the output has gone out.
  // Does nothing when the terminal is not taken.
  void GiveBack();

 private:
  int input_;
  int output_;
  std::string type_;
  std::optional<termios> shellModes_;
  bool taken_ = false;
};

}  // namespace horalis
