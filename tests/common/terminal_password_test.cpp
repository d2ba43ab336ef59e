// The password prompt on a pseudo-terminal, run in a child process: the keys as a terminal
// sends them, the stars it shows and the terminal afterwards (its modes as before, no typed
// byte left for the shell), also when a signal ends the program during the prompt; and the
// refusal on a terminal whose echo cannot be switched off.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "common/terminal_password.h"

namespace horalis::testing {
namespace {

using std::chrono::steady_clock;

// Every wait of these tests ends by this long at the latest; none takes it normally.
constexpr std::chrono::seconds kPatience{10};

const std::string kPrompt = "Passwort (5 Tastendrücke, Abbruch mit ESC) : ";

// The refusal: the entry runs in a child process in a background process group of the
// pseudo-terminal, where the kernel refuses every change of the terminal's modes (tcsetattr
// fails with EINTR once SIGTTOU is caught) while the modes can still be read.
extern "C" void IgnoreSignal(int) {}

void WriteText(int fd, const std::string& text) {
  if (::write(fd, text.data(), text.size()) < 0) _exit(3);
}

// In the child that entered the entry: what it gave, then how many typed bytes were left.
[[noreturn]] void EnterInBackground(int terminal, int report) {
  if (::setpgid(0, 0) != 0) _exit(3);
  struct sigaction caught {};
  caught.sa_handler = IgnoreSignal;  // no SA_RESTART: tcsetattr ends with EINTR
  sigemptyset(&caught.sa_mask);
  ::sigaction(SIGTTOU, &caught, nullptr);
  // A read from the background fails at once instead of stopping the child.
  std::signal(SIGTTIN, SIG_IGN);
  std::string outcome;
  try {
    const std::optional<std::string> entry = PasswordFromTerminal(terminal);
    outcome = entry ? "entry " + *entry : "no entry";
  } catch (const std::exception& error) {
    outcome = std::string("refused: ") + error.what();
  }
  int pending = -1;
  ::ioctl(terminal, FIONREAD, &pending);
  WriteText(report, outcome + "\n" + std::to_string(pending));
  _exit(0);
}

// Runs the entry with the keys already typed and gives back the child's report.
std::string EntryOnUnchangeableTerminal(const std::string& typed) {
  int master = -1;
  int terminal = -1;
  if (::openpty(&master, &terminal, nullptr, nullptr, nullptr) != 0) return "no pty";
  int report[2];
  if (::pipe(report) != 0) return "no pipe";
  if (::write(master, typed.data(), typed.size()) < 0) return "no input";
  // The terminal's line discipline takes the bytes in a moment of its own; until the line
  // has arrived the count of pending bytes would be 0, whatever the entry did.
  pollfd arrived{terminal, POLLIN, 0};
  if (::poll(&arrived, 1, 10000) != 1) return "the typed line never arrived";
  const pid_t leader = ::fork();
  if (leader == 0) {
    // A session of its own with the pseudo-terminal as its terminal, its own group in
    // the foreground; the entry runs in a second group of the session.
    ::close(report[0]);
    if (::setsid() < 0 || ::ioctl(terminal, TIOCSCTTY, 0) != 0) _exit(3);
    const pid_t child = ::fork();
    if (child == 0) EnterInBackground(terminal, report[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    _exit(0);
  }
  ::close(report[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  ::close(report[0]);
  int status = 0;
  ::waitpid(leader, &status, 0);
  ::close(terminal);
  ::close(master);
  return text;
}

TEST(ExportPassword, RefusedWhenTheEchoCannotBeSwitchedOff) {
  const std::string report = EntryOnUnchangeableTerminal("80736\n");
  const std::string refused =
      "refused: Die Anzeige der Eingabe lässt sich am Terminal nicht abschalten";
  EXPECT_EQ(report.substr(0, refused.size()), refused) << report;
  // Not one of the typed keys was taken.
  EXPECT_EQ(report.substr(report.rfind('\n') + 1), "6") << report;
}

// A pseudo-terminal pair; the terminal side starts in the modes a shell leaves for a
// program (canonical, echo, signals, flow control).
struct PseudoTerminal {
  int master = -1;
  int terminal = -1;
  PseudoTerminal() {
    if (::openpty(&master, &terminal, nullptr, nullptr, nullptr) != 0) ADD_FAILURE() << "no pty";
  }
  ~PseudoTerminal() {
    ::close(terminal);
    ::close(master);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
};

int Pending(int fd) {
  int pending = -1;
  ::ioctl(fd, FIONREAD, &pending);
  return pending;
}

bool Readable(int fd) {
  pollfd readable{fd, POLLIN, 0};
  return ::poll(&readable, 1, 0) == 1;
}

// Until `count` typed bytes wait on the terminal: the line discipline takes them in a moment
// of its own.
bool AwaitPending(int terminal, int count) {
  const auto deadline = steady_clock::now() + kPatience;
  while (Pending(terminal) < count) {
    if (steady_clock::now() > deadline) return false;
    ::sched_yield();
  }
  return true;
}

void Type(int master, const std::string& bytes) {
  if (::write(master, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    ADD_FAILURE() << "could not type";
}

// Reads what the terminal shows into `shown` until it holds `text`; false at the deadline.
bool AwaitShown(int master, std::string& shown, const std::string& text) {
  const auto deadline = steady_clock::now() + kPatience;
  while (shown.find(text) == std::string::npos) {
    const auto left = deadline - steady_clock::now();
    if (left <= steady_clock::duration::zero()) return false;
    pollfd output{master, POLLIN, 0};
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
    if (::poll(&output, 1, static_cast<int>(ms) + 1) != 1) continue;
    char buffer[256];
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n <= 0) return false;
    shown.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

// The prompt in a child process that has the pseudo-terminal as its controlling terminal
// and its standard error, in the foreground: a key that the terminal turned into a signal
// would end the child.
class PromptInChild {
 public:
  explicit PromptInChild(PseudoTerminal& pty) : pty_(pty) {
    ::tcgetattr(pty_.terminal, &before_);
    if (::pipe(report_) != 0) ADD_FAILURE() << "no pipe";
    child_ = ::fork();
    if (child_ == 0) RunPrompt();
    ::close(report_[1]);
    if (!AwaitShown(pty_.master, shown_, kPrompt)) ADD_FAILURE() << "no prompt: " << shown_;
    shown_.erase(0, shown_.find(kPrompt) + kPrompt.size());
  }
  ~PromptInChild() {
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
    ::close(report_[0]);
  }
  PromptInChild(const PromptInChild&) = delete;
  PromptInChild& operator=(const PromptInChild&) = delete;

  // What the terminal showed after the prompt so far, reading until it holds `text`.
  const std::string& Shown(const std::string& text) {
    if (!AwaitShown(pty_.master, shown_, text)) ADD_FAILURE() << "never shown: " << text;
    return shown_;
  }

  pid_t Pid() const { return child_; }

  void Stop() {
    ::kill(child_, SIGSTOP);
    int status = 0;
    ::waitpid(child_, &status, WUNTRACED);
    if (!WIFSTOPPED(status)) ADD_FAILURE() << "the child did not stop";
  }

  // Waits for the end of the child, collecting what the terminal showed meanwhile: "entry
  // <keys>", "no entry", "signal <number>", or what went wrong.
  std::string Outcome() {
    std::string report;
    const auto deadline = steady_clock::now() + kPatience;
    for (bool ended = false; !ended;) {
      if (steady_clock::now() > deadline) return "the prompt did not end";
      pollfd watched[2] = {{report_[0], POLLIN, 0}, {pty_.master, POLLIN, 0}};
      if (::poll(watched, 2, 100) <= 0) continue;
      char buffer[256];
      if (watched[1].revents & POLLIN) {
        const ssize_t n = ::read(pty_.master, buffer, sizeof buffer);
        if (n > 0) shown_.append(buffer, static_cast<std::size_t>(n));
      }
      if (watched[0].revents & (POLLIN | POLLHUP)) {
        const ssize_t n = ::read(report_[0], buffer, sizeof buffer);
        if (n > 0) report.append(buffer, static_cast<std::size_t>(n));
        ended = n <= 0;
      }
    }
    int status = 0;
    ::waitpid(child_, &status, 0);
    child_ = -1;
    // The last stars and the line end may still be on their way.
    while (Readable(pty_.master)) {
      char buffer[256];
      const ssize_t n = ::read(pty_.master, buffer, sizeof buffer);
      if (n <= 0) break;
      shown_.append(buffer, static_cast<std::size_t>(n));
    }
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return report;
  }

  // The terminal as the child left it: the modes it had before and no byte waiting.
  void ExpectTerminalAsBefore(const std::string& what) const {
    termios after{};
    ::tcgetattr(pty_.terminal, &after);
    EXPECT_EQ(after.c_lflag, before_.c_lflag) << what;
    EXPECT_EQ(after.c_iflag, before_.c_iflag) << what;
    EXPECT_NE(after.c_lflag & ECHO, 0u) << what;
    EXPECT_EQ(Pending(pty_.terminal), 0) << what << ": typed bytes left for the shell";
    EXPECT_FALSE(Readable(pty_.terminal)) << what << ": typed bytes left for the shell";
  }

 private:
  [[noreturn]] void RunPrompt() {
    ::close(report_[0]);
    ::close(pty_.master);
    if (::setsid() < 0 || ::ioctl(pty_.terminal, TIOCSCTTY, 0) != 0) _exit(3);
    if (::dup2(pty_.terminal, STDERR_FILENO) < 0) _exit(3);
    std::string outcome;
    try {
      const std::optional<std::string> entry = PasswordFromTerminal(pty_.terminal);
      outcome = entry ? "entry " + *entry : "no entry";
    } catch (const std::exception& error) {
      outcome = std::string("refused: ") + error.what();
    }
    if (::write(report_[1], outcome.data(), outcome.size()) < 0) _exit(3);
    _exit(0);
  }

  PseudoTerminal& pty_;
  termios before_{};
  int report_[2] = {-1, -1};
  pid_t child_ = -1;
  std::string shown_;
};

TEST(ExportPassword, KeysOnATerminalNeverReachTheShell) {
  struct Case {
    const char* what;
    std::string typed;  // after the prompt, at once
    std::string outcome;
    std::string shown;  // behind the prompt
  };
  const Case cases[] = {
      {"an arrow, a wrong key taken back, keys after the fifth",
       "1\x1b[A2x\x7f"
       "345678\r",
       "entry 12345", "***\b \b***\r\n"},
      {"an Alt chord, F5, Delete, Ctrl-U",
       "\x1bx9\x1b[15~\x1b[3~\x15"
       "12345",
       "entry 12345", "*\b \b*****\r\n"},
      {"Ctrl-S stops nothing: the stars after it still come",
       "12\x13"
       "345",
       "entry 12345", "*****\r\n"},
      {"Ctrl-C cancels as a key, not as a signal",
       "12\x03"
       "345\r",
       "no entry", "**\r\n"},
      {"Ctrl-\\ and Ctrl-Z are keys, not signals",
       "1\x1c"
       "2\x1a"
       "345",
       "entry 12345", "*****\r\n"},
      {"Esc alone, after its delay", "12\x1b", "no entry", "**\r\n"},
  };
  for (const Case& c : cases) {
    PseudoTerminal pty;
    PromptInChild prompt(pty);
    Type(pty.master, c.typed);
    EXPECT_EQ(prompt.Outcome(), c.outcome) << c.what;
    EXPECT_EQ(prompt.Shown(""), c.shown) << c.what;
    prompt.ExpectTerminalAsBefore(c.what);
  }
}

// The keys typed after the fifth, while the tool goes on, wait on the terminal when the
// prompt ends: they are discarded with the modes put back.
TEST(ExportPassword, KeysWaitingWhenThePromptEndsAreDiscarded) {
  PseudoTerminal pty;
  termios saved{};
  ASSERT_EQ(::tcgetattr(pty.terminal, &saved), 0);
  {
    const PromptTerminal prompt(pty.terminal, saved);
    Type(pty.master, "2345\r");
    ASSERT_TRUE(AwaitPending(pty.terminal, 5));
  }
  termios after{};
  ::tcgetattr(pty.terminal, &after);
  EXPECT_EQ(after.c_lflag, saved.c_lflag);
  EXPECT_EQ(after.c_iflag, saved.c_iflag);
  EXPECT_EQ(Pending(pty.terminal), 0);
  EXPECT_FALSE(Readable(pty.terminal));
}

// A signal that ends the program during the prompt puts the terminal back and discards what
// was typed: the child is stopped while keys wait unread, then gets the signal.
TEST(ExportPassword, ASignalDuringThePromptLeavesNothingForTheShell) {
  for (const int signalNumber : kPromptEndingSignals) {
    const std::string what = std::string("signal ") + ::strsignal(signalNumber);
    PseudoTerminal pty;
    PromptInChild prompt(pty);
    Type(pty.master, "12");
    prompt.Shown("**");
    prompt.Stop();
    Type(pty.master, "345\r");
    ASSERT_TRUE(AwaitPending(pty.terminal, 4)) << what;
    ::kill(prompt.Pid(), signalNumber);
    ::kill(prompt.Pid(), SIGCONT);
    EXPECT_EQ(prompt.Outcome(), "signal " + std::to_string(signalNumber)) << what;
    prompt.ExpectTerminalAsBefore(what);
  }
}

}  // namespace
}  // namespace horalis::testing
