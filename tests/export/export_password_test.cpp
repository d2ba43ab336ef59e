// The password entry on a terminal whose echo cannot be switched off: the entry is refused
// before a key is read. The terminal is a pseudo-terminal, and the entry runs in a child
// process in a background process group of it, where the kernel refuses every change of
// the terminal's modes (tcsetattr fails with EINTR once SIGTTOU is caught) while the
// modes can still be read.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <exception>
#include <string>

#include <gtest/gtest.h>

#include "export/export_password.h"

namespace horalis::testing {
namespace {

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

}  // namespace
}  // namespace horalis::testing
