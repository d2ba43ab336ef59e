#include "platform/terminal/keyboard_modes.h"

#include <gtest/gtest.h>

namespace horalis {
namespace {

// A terminal as a shell leaves it: canonical, echo, flow control, CR to NL.
termios ShellModes() {
  termios modes{};
  modes.c_iflag = ICRNL | IXON | IXANY | IMAXBEL | BRKINT;
  modes.c_lflag = ICANON | ECHO | ECHOE | ECHOK | ECHONL | ISIG | IEXTEN;
  modes.c_cc[VMIN] = 0;
  modes.c_cc[VTIME] = 5;
  modes.c_cc[VINTR] = 3;
  modes.c_cc[VSUSP] = 26;
  return modes;
}

TEST(KeyboardModesTest, KeysArriveAsThePcKeyboardGivesThem) {
  const termios modes = KeyboardModes(ShellModes());
  // Ctrl-S and Ctrl-Q are characters, not flow control; Ctrl-V and Ctrl-O too.
  EXPECT_EQ(modes.c_iflag & (IXON | IXOFF | IXANY), 0u);
  EXPECT_EQ(modes.c_lflag & IEXTEN, 0u);
  // Enter comes as CR, Ctrl-J as LF, and every byte with all eight bits.
  EXPECT_EQ(modes.c_iflag & (ICRNL | INLCR | IGNCR | ISTRIP), 0u);
  // One key at a time, not echoed.
  EXPECT_EQ(modes.c_lflag & (ICANON | ECHO | ECHONL), 0u);
  EXPECT_EQ(modes.c_cc[VMIN], 1);
  EXPECT_EQ(modes.c_cc[VTIME], 0);
}

TEST(KeyboardModesTest, CtrlCAndCtrlZKeepTheirSignals) {
  termios shell = ShellModes();
  shell.c_lflag &= ~static_cast<tcflag_t>(ISIG);
  const termios modes = KeyboardModes(shell);
  EXPECT_NE(modes.c_lflag & ISIG, 0u);
  EXPECT_EQ(modes.c_cc[VINTR], 3);
  EXPECT_EQ(modes.c_cc[VSUSP], 26);
  // What the keys do not touch stays.
  EXPECT_NE(modes.c_iflag & BRKINT, 0u);
}

}  // namespace
}  // namespace horalis
