#include "platform/terminal/terminal_takeover.h"

#include <string_view>
#include <utility>

#include "platform/terminal/frame_encoder.h"
#include "platform/terminal/keyboard_modes.h"
#include "platform/terminal/terminal_description.h"
#include "platform/terminal/terminal_output.h"

namespace horalis {

namespace {

// xterm's mode 1036: save the terminal's own setting, then send Alt as an Esc prefix.
constexpr std::string_view kAltAsEscapeOn = "\x1b[?1036s\x1b[?1036h";
// Off (the setting of a terminal that cannot save it), then the saved setting back where
// the terminal can restore it.
constexpr std::string_view kAltAsEscapeOff = "\x1b[?1036l\x1b[?1036r";
// The meta key in xterm's mode 1034, as xterm's descriptions have it.
constexpr std::string_view kXtermMetaMode = "\x1b[?1034h";

std::string Filled(const char* name, int first = 0, int second = 0) {
  return FillCapability(StringCapability(name), first, second);
}

}  // namespace

bool FollowsXtermModes(const std::string& type) {
  return type.starts_with("xterm") || StringCapability("smm") == kXtermMetaMode;
}

std::string TakeoverStart(const std::string& type, int rows) {
  // What a curses library sends when it starts, which the screen is drawn for: the
  // character sets enabled, the alternate screen, the scrolling region, attributes off,
  // insert mode off, the margins as the description says, the screen cleared.
  std::string start = Filled("enacs") + Filled("smcup") + Filled("csr", 0, rows - 1) +
                      Filled("sgr0") + Filled("rmir");
  if (!StringCapability("smam").empty() && !StringCapability("rmam").empty())
    start += Filled(FlagCapability("am") ? "smam" : "rmam");
  start += Filled("clear");
  if (FollowsXtermModes(type)) start += kAltAsEscapeOn;
  return start;
}

std::string TakeoverEnd(const std::string& type) {
  // The cursor shown again and the normal screen back; the shell's prompt then stands
  // where the display left the cursor.
  std::string end = Filled("cnorm");
  if (FollowsXtermModes(type)) end += kAltAsEscapeOff;
  return end + Filled("rmcup");
}

termios ProgramModes(termios shellModes) {
  termios modes = KeyboardModes(shellModes);
  modes.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
  modes.c_lflag |= NOFLSH;
  return modes;
}

TerminalTakeover::TerminalTakeover(int input, int output, std::string type, int rows)
    : input_(input), output_(output), type_(std::move(type)) {
  Take(rows);
}

TerminalTakeover::~TerminalTakeover() {
  GiveBack();
}

void TerminalTakeover::Take(int rows) {
  if (taken_) return;
  termios modes{};
  if (tcgetattr(input_, &modes) == 0) {
    shellModes_ = modes;
    const termios ours = ProgramModes(modes);
    // The modes first: a program the shell has put in the background stops here (SIGTTOU)
    // before it has sent a byte, until it is in the foreground again.
    tcsetattr(input_, TCSANOW, &ours);
  } else {
    shellModes_.reset();
  }
  WriteToTerminal(output_, TakeoverStart(type_, rows));
  taken_ = true;
}

void TerminalTakeover::GiveBack() {
  if (!taken_) return;
  taken_ = false;
  // A terminal that is gone takes nothing; there is nothing left to restore on it then.
  WriteToTerminal(output_, TakeoverEnd(type_));
  if (shellModes_) tcsetattr(input_, TCSADRAIN, &*shellModes_);
}

}  // namespace horalis
