// The password prompt of horalis-export and of the stamping commands on their terminal.
// Not one typed key ever reaches the shell that started the tool: the keys are read without
// echo, every key the terminal sends (an arrow, an F-key, an Alt chord) is decoded whole,
// and whatever was typed and not read is discarded on every way out.
#pragma once

#include <termios.h>

#include <array>
#include <csignal>
#include <optional>
#include <string>

namespace horalis {

// The signals that end the program: during the prompt each first puts the terminal back.
inline constexpr std::array kPromptEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The modes of the prompt, made from the terminal's own: every key at once and without
// echo; no flow control, so that Ctrl-S and Ctrl-Q are keys (doing nothing) and never
// stop the stars; Ctrl-C, Ctrl-Z and Ctrl-\ are bytes, not signals: Ctrl-C cancels the
// entry in order like Esc, and a prompt can never be stopped and then resumed by a shell
// that has switched the echo back on.
termios PromptModes(termios modes);

// The terminal `fd` in the prompt's modes for the lifetime of this value. Its end puts the
// settings `saved` back and discards every byte typed and not yet read (keys after the
// fifth, the rest of a cancelled entry); a signal that ends the program meanwhile does the
// same first. One at a time.
class PromptTerminal {
 public:
  // When the echo cannot be switched off, the settings are put back and a
  // std::runtime_error says so: the password would be shown in clear.
  PromptTerminal(int fd, const termios& saved);
  ~PromptTerminal();
  PromptTerminal(const PromptTerminal&) = delete;
  PromptTerminal& operator=(const PromptTerminal&) = delete;

 private:
  int fd_;
  termios saved_;
  std::array<struct sigaction, kPromptEndingSignals.size()> previous_{};
};

// Asks on the terminal `fd` with the prompt on stderr, a star for each character typed
// (see password_typing.h for the keys). Nothing when the entry was cancelled (Esc, Ctrl-C)
// or the terminal has gone. When the echo cannot be switched off, no key is read and a
// std::runtime_error says so.
std::optional<std::string> PasswordFromTerminal(int fd);

}  // namespace horalis
