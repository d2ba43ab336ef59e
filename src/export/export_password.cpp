#include "export/export_password.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "common/cp437.h"
#include "common/keys.h"
#include "common/utf8.h"

namespace horalis {
namespace {

// The terminal settings to put back when a signal ends the program during the entry.
int gTerminalFd = -1;
termios gSavedSettings{};

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void RestoreAndEnd(int signalNumber) {
  ::tcsetattr(gTerminalFd, TCSAFLUSH, &gSavedSettings);
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

// Reads one byte; nothing at the end of the input or on an error.
std::optional<std::uint8_t> ReadByte(int fd) {
  unsigned char byte = 0;
  ssize_t n;
  do {
    n = ::read(fd, &byte, 1);
  } while (n < 0 && errno == EINTR);
  if (n != 1) return std::nullopt;
  return byte;
}

// Whether the terminal really reads keys without echo now: tcsetattr reports success when
// it made any one of the changes, not only when it made all of them.
bool EchoIsOff(int fd) {
  termios now{};
  return ::tcgetattr(fd, &now) == 0 && (now.c_lflag & (ECHO | ICANON)) == 0;
}

std::optional<std::string> ReadKeys(int fd) {
  PasswordKeys keys;
  while (keys.Current() == PasswordKeys::State::kOpen) {
    const std::optional<std::uint8_t> lead = ReadByte(fd);
    if (!lead) return std::nullopt;
    // A key is as many bytes as its first one announces; a byte that cannot start a
    // character is one of its own.
    std::string sequence(1, static_cast<char>(*lead));
    const std::size_t length = std::max<std::size_t>(1, utf8::SequenceLength(*lead));
    while (sequence.size() < length) {
      const std::optional<std::uint8_t> next = ReadByte(fd);
      if (!next) return std::nullopt;
      sequence += static_cast<char>(*next);
    }
    // A character without a code page 437 byte is no key.
    const std::string key = Utf8ToCp437(sequence);
    if (key.empty()) continue;
    const std::size_t before = keys.Entry().size();
    keys.Take(static_cast<std::uint8_t>(key[0]));
    if (keys.Entry().size() > before) std::fputc('*', stderr);
    std::fflush(stderr);
  }
  if (keys.Current() == PasswordKeys::State::kCancelled) return std::nullopt;
  return keys.Entry();
}

}  // namespace

PasswordKeys::State PasswordKeys::Take(std::uint8_t key) {
  if (state_ != State::kOpen) return state_;
  if (key == kEsc) return state_ = State::kCancelled;
  if (key == kEnter || key == kLineFeed) return state_ = State::kDone;
  entry_ += static_cast<char>(UpCase(key));
  if (entry_.size() == kPasswordKeys) state_ = State::kDone;
  return state_;
}

std::optional<std::string> PasswordFromLine(std::string_view line) {
  PasswordKeys keys;
  for (const char byte : Utf8ToCp437(line)) {
    if (keys.Take(static_cast<std::uint8_t>(byte)) != PasswordKeys::State::kOpen) break;
  }
  if (keys.Current() == PasswordKeys::State::kCancelled) return std::nullopt;
  return keys.Entry();
}

std::optional<std::string> PasswordFromStream(std::istream& in) {
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return PasswordFromLine(line);
}

std::optional<std::string> PasswordFromTerminal(int fd) {
  termios saved{};
  if (::tcgetattr(fd, &saved) != 0) return std::nullopt;
  gTerminalFd = fd;
  gSavedSettings = saved;
  struct sigaction previous[std::size(kEndingSignals)]{};
  struct sigaction restore {};
  restore.sa_handler = RestoreAndEnd;
  sigemptyset(&restore.sa_mask);
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
    ::sigaction(kEndingSignals[i], &restore, &previous[i]);

  termios keys = saved;
  keys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  keys.c_cc[VMIN] = 1;
  keys.c_cc[VTIME] = 0;
  const bool switched = ::tcsetattr(fd, TCSAFLUSH, &keys) == 0;
  const int switchError = errno;
  const auto restoreTerminal = [&] {
    ::tcsetattr(fd, TCSAFLUSH, &saved);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
      ::sigaction(kEndingSignals[i], &previous[i], nullptr);
  };
  if (!switched || !EchoIsOff(fd)) {
    restoreTerminal();
    std::string reason = "Die Anzeige der Eingabe lässt sich am Terminal nicht abschalten";
    if (!switched) reason += std::string(" (") + std::strerror(switchError) + ")";
    throw std::runtime_error(reason + "; das Passwort wird nicht gelesen.");
  }

  std::fputs("Passwort (5 Tastendrücke, Abbruch mit ESC) : ", stderr);
  std::fflush(stderr);
  const std::optional<std::string> entry = ReadKeys(fd);
  restoreTerminal();
  std::fputc('\n', stderr);
  return entry;
}

}  // namespace horalis
