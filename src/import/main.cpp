// horalis-import: brings days in from a CSV file or a Timewarrior export, after the password
// has been given on the terminal, on the first line of standard input or in the file of
// --passwort-datei.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/password_keys.h"
#include "common/terminal_password.h"
#include "common/unique_fd.h"
#include "import/import_command.h"
#include "stamp/password_file.h"

namespace {

bool WriteAll(std::FILE* stream, const std::string& text) {
  if (text.empty()) return true;
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

// Typed on the terminal of standard input, or, when standard input carries the days, on the
// controlling terminal; otherwise the first line of standard input.
horalis::PasswordAnswer AskPassword(bool inputOnStandardInput) {
  if (!inputOnStandardInput) {
    if (::isatty(STDIN_FILENO) != 0) return {horalis::PasswordFromTerminal(STDIN_FILENO), {}};
    return {horalis::PasswordFromStream(std::cin), {}};
  }
  const horalis::UniqueFd terminal(::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY));
  if (!terminal.Valid() || ::isatty(terminal.Get()) == 0) {
    return {std::nullopt,
            "Die Tage kommen aus der Standardeingabe und es gibt kein Terminal für das "
            "Passwort; bitte --passwort-datei angeben."};
  }
  return {horalis::PasswordFromTerminal(terminal.Get()), {}};
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    bool inputOnStandardInput = false;
    for (const std::string& argument : arguments)
      inputOnStandardInput |= argument == "-";
    horalis::ImportEnvironment environment;
    environment.password = [](const horalis::PasswordRequest& request) -> horalis::PasswordAnswer {
      if (!request.passwordFile) return AskPassword(request.daysOnStandardInput);
      const horalis::PasswordFromFile file = horalis::ReadPasswordFile(*request.passwordFile);
      return {file.password, file.refusal};
    };
    environment.standardInput = []() -> std::optional<std::string> {
      std::string text(std::istreambuf_iterator<char>(std::cin), {});
      if (std::cin.bad()) return std::nullopt;
      return text;
    };
    const horalis::ImportRun run = horalis::RunImport(arguments, environment);
    WriteAll(stderr, run.messages);
    if (!WriteAll(stdout, run.output)) {
      std::fprintf(stderr, "horalis-import: Die Ausgabe konnte nicht geschrieben werden (%s).\n",
                   std::strerror(errno));
      return horalis::kImportFileError;
    }
    return run.exitCode;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "horalis-import: %s\n", error.what());
    return horalis::kImportFileError;
  }
}
