#include "platform/terminal/terminal_takeover.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "common/unique_fd.h"
#include "platform/terminal/terminal_description.h"

namespace horalis {
namespace {

// The bytes a curses library sent at its start and end under each description (its
// stream, taken from a run of the program on a pseudo-terminal of 80 x 25), followed on
// xterm by the Alt mode of xterm's: saved and set at the start, reset and restored at the
// end.
struct TakeoverCase {
  const char* type;
  const char* start;
  const char* end;
};

constexpr TakeoverCase kTakeoverCases[] = {
    {"xterm-256color",
     "\x1b[?1049h\x1b[22;0;0t\x1b[1;25r\x1b(B\x1b[m\x1b[4l\x1b[?7h\x1b[H\x1b[2J"
     "\x1b[?1036s\x1b[?1036h",
     "\x1b[?12l\x1b[?25h\x1b[?1036l\x1b[?1036r\x1b[?1049l\x1b[23;0;0t"},
    {"xterm",
     "\x1b[?1049h\x1b[22;0;0t\x1b[1;25r\x1b(B\x1b[m\x1b[4l\x1b[?7h\x1b[H\x1b[2J"
     "\x1b[?1036s\x1b[?1036h",
     "\x1b[?12l\x1b[?25h\x1b[?1036l\x1b[?1036r\x1b[?1049l\x1b[23;0;0t"},
    // tmux and screen keep the Alt mode to themselves; the console and the DEC terminals
    // do not know it.
    {"tmux-256color", "\x1b(B\x1b)0\x1b[?1049h\x1b[1;25r\x1b[m\x0f\x1b[4l\x1b[H\x1b[J",
     "\x1b[34h\x1b[?25h\x1b[?1049l"},
    {"screen-256color", "\x1b(B\x1b)0\x1b[?1049h\x1b[1;25r\x1b[m\x0f\x1b[4l\x1b[H\x1b[J",
     "\x1b[34h\x1b[?25h\x1b[?1049l"},
    {"linux", "\x1b)0\x1b[1;25r\x1b[m\x0f\x1b[4l\x1b[?7h\x1b[H\x1b[J", "\x1b[?25h\x1b[?0c"},
    {"vt220", "\x1b)0\x1b[1;25r\x1b[m\x1b(B\x1b[4l\x1b[?7h\x1b[H\x1b[J", "\x1b[?25h"},
    {"vt100", "\x1b(B\x1b)0\x1b[1;25r\x1b[m\x0f\x1b[?7h\x1b[H\x1b[J", ""},
};

TEST(TerminalTakeoverTest, StartAndEndAreWhatCursesSentWithXtermsAltMode) {
  for (const TakeoverCase& c : kTakeoverCases) {
    const TerminalDescription description(STDERR_FILENO, c.type);
    EXPECT_EQ(TakeoverStart(c.type, 25), c.start) << c.type;
    EXPECT_EQ(TakeoverEnd(c.type), c.end) << c.type;
  }
}

TEST(TerminalTakeoverTest, TheScrollingRegionIsTheWholeTerminal) {
  const TerminalDescription description(STDERR_FILENO, "xterm-256color");
  EXPECT_NE(TakeoverStart("xterm-256color", 40).find("\x1b[1;40r"), std::string::npos);
}

TEST(TerminalTakeoverTest, XtermsModesByNameOrByItsMetaMode) {
  struct Case {
    const char* type;         // TERM
    const char* description;  // the description loaded
    bool follows;
  };
  const Case cases[] = {
      {"xterm-256color", "xterm-256color", true},
      {"xterm-kitty", "vt100", true},  // by its name, whatever is loaded
      {"my-terminal", "xterm", true},  // its description has xterm's meta mode
      {"tmux-256color", "tmux-256color", false},
      {"rxvt-unicode-256color", "rxvt-unicode-256color", false},
      {"linux", "linux", false},
  };
  for (const Case& c : cases) {
    const TerminalDescription description(STDERR_FILENO, c.description);
    EXPECT_EQ(FollowsXtermModes(c.type), c.follows) << c.type;
  }
}

TEST(TerminalTakeoverTest, AnUnknownTypeIsRefusedInWords) {
  try {
    const TerminalDescription description(STDERR_FILENO, "no-such-terminal");
    FAIL() << "the description was loaded";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Das Terminal \"no-such-terminal\" kann nicht benutzt werden.");
  }
  // A printing terminal cannot put the cursor anywhere.
  EXPECT_THROW(TerminalDescription(STDERR_FILENO, "dumb"), std::runtime_error);
}

TEST(TerminalTakeoverTest, ProgramModesAddOutputAsItStandsAndKeepTheInputOnSignals) {
  termios shell{};
  shell.c_iflag = ICRNL | IXON;
  shell.c_oflag = OPOST | ONLCR;
  shell.c_lflag = ICANON | ECHO | ISIG | IEXTEN;
  const termios modes = ProgramModes(shell);
  EXPECT_EQ(modes.c_oflag, static_cast<tcflag_t>(OPOST));
  EXPECT_NE(modes.c_lflag & NOFLSH, 0u);
  EXPECT_NE(modes.c_lflag & ISIG, 0u);
  EXPECT_EQ(modes.c_lflag & (ICANON | ECHO | IEXTEN), 0u);
  EXPECT_EQ(modes.c_iflag & (ICRNL | IXON), 0u);
}

// A pseudo-terminal: the program's side and the side of the terminal that shows it.
struct PseudoTerminal {
  UniqueFd terminal;
  UniqueFd program;

  PseudoTerminal() : terminal(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    if (!terminal.Valid() || grantpt(terminal.Get()) != 0 || unlockpt(terminal.Get()) != 0)
      throw std::runtime_error("no pseudo-terminal");
    program = UniqueFd(open(ptsname(terminal.Get()), O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!program.Valid()) throw std::runtime_error("no pseudo-terminal");
  }

  // What the terminal received: `count` bytes, or what came within ten seconds.
  std::string Received(std::size_t count) const {
    std::string bytes;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (bytes.size() < count && std::chrono::steady_clock::now() < deadline) {
      pollfd watched{terminal.Get(), POLLIN, 0};
      if (poll(&watched, 1, 100) != 1) continue;
      char buffer[256];
      const ssize_t got = read(terminal.Get(), buffer, sizeof buffer);
      if (got <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
  }

  // True when nothing more arrives at once.
  bool NothingMore() const {
    pollfd watched{terminal.Get(), POLLIN, 0};
    return poll(&watched, 1, 0) == 0;
  }

  termios Modes() const {
    termios modes{};
    tcgetattr(program.Get(), &modes);
    return modes;
  }
};

void ExpectSameModes(const termios& actual, const termios& expected, const char* when) {
  EXPECT_EQ(actual.c_iflag, expected.c_iflag) << when;
  EXPECT_EQ(actual.c_oflag, expected.c_oflag) << when;
  EXPECT_EQ(actual.c_lflag, expected.c_lflag) << when;
  EXPECT_EQ(actual.c_cflag, expected.c_cflag) << when;
  for (std::size_t i = 0; i < NCCS; ++i)
    EXPECT_EQ(actual.c_cc[i], expected.c_cc[i]) << when << ", control character " << i;
}

TEST(TerminalTakeoverTest, TakesAndGivesBackAroundAStopWithTheShellsModesOfTheMoment) {
  const PseudoTerminal pty;
  const TerminalDescription description(pty.program.Get(), "xterm-256color");
  const std::string start = TakeoverStart("xterm-256color", 25);
  const std::string end = TakeoverEnd("xterm-256color");
  const termios shell = pty.Modes();
  {
    TerminalTakeover takeover(pty.program.Get(), pty.program.Get(), "xterm-256color", 25);
    EXPECT_EQ(pty.Received(start.size()), start);
    ExpectSameModes(pty.Modes(), ProgramModes(shell), "taken");

    takeover.GiveBack();  // the stop
    EXPECT_EQ(pty.Received(end.size()), end);
    ExpectSameModes(pty.Modes(), shell, "given back");
    takeover.GiveBack();  // once is enough
    EXPECT_TRUE(pty.NothingMore());

    // The shell sets modes of its own while the program is stopped; those come back at
    // the end.
    termios changed = shell;
    changed.c_lflag &= ~static_cast<tcflag_t>(ECHOE);
    changed.c_cc[VINTR] = 7;
    ASSERT_EQ(tcsetattr(pty.program.Get(), TCSANOW, &changed), 0);
    takeover.Take(25);  // the continuing
    EXPECT_EQ(pty.Received(start.size()), start);
    ExpectSameModes(pty.Modes(), ProgramModes(changed), "taken again");
    takeover.Take(25);
    EXPECT_TRUE(pty.NothingMore());
  }
  EXPECT_EQ(pty.Received(end.size()), end);
  termios expected = shell;
  expected.c_lflag &= ~static_cast<tcflag_t>(ECHOE);
  expected.c_cc[VINTR] = 7;
  ExpectSameModes(pty.Modes(), expected, "at the end");
}

}  // namespace
}  // namespace horalis
