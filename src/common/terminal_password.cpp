#include "common/terminal_password.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "common/locale_characters.h"
#include "common/password_typing.h"

namespace horalis {
namespace {

using Clock = PasswordTyping::Clock;

// Bytes taken from the terminal in one read; far more than a password is typed at once.
constexpr std::size_t kReadBytes = 256;

// The terminal settings to put back when a signal ends the program during the prompt.
int gTerminalFd = -1;
termios gSavedSettings{};

// tcsetattr and tcflush are safe in a signal handler. Typed keys not yet read are
// discarded with the change, and by tcflush also where the settings could not be put back.
extern "C" void RestoreAndEnd(int signalNumber) {
  ::tcsetattr(gTerminalFd, TCSAFLUSH, &gSavedSettings);
  ::tcflush(gTerminalFd, TCIFLUSH);
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

// Whether the terminal really reads keys without echo now: tcsetattr reports success when
// it made any one of the changes, not only when it made all of them.
bool EchoIsOff(int fd) {
  termios now{};
  return ::tcgetattr(fd, &now) == 0 && (now.c_lflag & (ECHO | ICANON)) == 0;
}

// The character set of the user's locale. The tools themselves keep the C locale for their
// output; the user's only tells how the terminal sends the characters beyond ASCII.
CharacterSet TerminalCharacterSet() {
  const locale_t user = ::newlocale(LC_CTYPE_MASK, "", locale_t{});
  if (user == locale_t{}) return {};
  const locale_t previous = ::uselocale(user);
  const CharacterSet characters = LocaleCharacterSet();
  ::uselocale(previous);
  ::freelocale(user);
  return characters;
}

void Show(const std::string& text) {
  if (text.empty()) return;
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
}

// The timeout of poll until the deadline; -1 (no limit) without one.
int MillisecondsUntil(const std::optional<Clock::time_point>& deadline) {
  if (!deadline) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
  return static_cast<int>(std::clamp<long long>(left.count(), 0, INT_MAX));
}

// Reads keys until the entry has ended. While the decoder waits to see whether more
// follows an ESC, poll waits until its deadline and no longer.
std::optional<std::string> ReadPassword(int fd) {
  PasswordTyping typing(TerminalCharacterSet());
  while (typing.Current() == PasswordKeys::State::kOpen) {
    pollfd input{fd, POLLIN, 0};
    const int ready = ::poll(&input, 1, MillisecondsUntil(typing.Deadline()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return std::nullopt;
    if (ready == 0) {
      Show(typing.Expire(Clock::now()));
      continue;
    }
    char buffer[kReadBytes];
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (count <= 0) return std::nullopt;  // the terminal has gone
    Show(typing.Feed({buffer, static_cast<std::size_t>(count)}, Clock::now()));
  }
  if (typing.Current() == PasswordKeys::State::kCancelled) return std::nullopt;
  return typing.Entry();
}

}  // namespace

termios PromptModes(termios modes) {
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP);
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN | ISIG);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

PromptTerminal::PromptTerminal(int fd, const termios& saved) : fd_(fd), saved_(saved) {
  gTerminalFd = fd;
  gSavedSettings = saved;
  struct sigaction restore {};
  restore.sa_handler = RestoreAndEnd;
  sigemptyset(&restore.sa_mask);
  for (std::size_t i = 0; i < kPromptEndingSignals.size(); ++i)
    ::sigaction(kPromptEndingSignals[i], &restore, &previous_[i]);

  // Keys typed before the prompt was shown are discarded with the change: they were typed
  // with the echo on.
  const termios prompt = PromptModes(saved);
  const bool switched = ::tcsetattr(fd, TCSAFLUSH, &prompt) == 0;
  const int switchError = errno;
  if (!switched || !EchoIsOff(fd)) {
    ::tcsetattr(fd, TCSAFLUSH, &saved_);
    for (std::size_t i = 0; i < kPromptEndingSignals.size(); ++i)
      ::sigaction(kPromptEndingSignals[i], &previous_[i], nullptr);
    std::string reason = "Die Anzeige der Eingabe lässt sich am Terminal nicht abschalten";
    if (!switched) reason += std::string(" (") + std::strerror(switchError) + ")";
    throw std::runtime_error(reason + "; das Passwort wird nicht gelesen.");
  }
}

PromptTerminal::~PromptTerminal() {
  // TCSAFLUSH discards what is waiting at the moment of the change; tcflush also works
  // where the settings could not be put back.
  ::tcsetattr(fd_, TCSAFLUSH, &saved_);
  ::tcflush(fd_, TCIFLUSH);
  for (std::size_t i = 0; i < kPromptEndingSignals.size(); ++i)
    ::sigaction(kPromptEndingSignals[i], &previous_[i], nullptr);
}

std::optional<std::string> PasswordFromTerminal(int fd) {
  termios saved{};
  if (::tcgetattr(fd, &saved) != 0) return std::nullopt;
  std::optional<std::string> entry;
  {
    const PromptTerminal prompt(fd, saved);
    Show("Passwort (5 Tastendrücke, Abbruch mit ESC) : ");
    entry = ReadPassword(fd);
  }
  Show("\n");
  return entry;
}

}  // namespace horalis
