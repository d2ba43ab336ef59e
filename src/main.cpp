// Starts HORALIS on the real terminal, and refuses to start without a terminal on standard
// input and output. A file error or a signal ends the program after the terminal has been
// restored, with a report on stderr and a non-zero exit code. --help and --version answer
// on standard output without any terminal; -C DIR works in DIR. `horalis kommt`, `geht` and
// `status` stamp the day from the shell instead, without the screen.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run_program.h"
#include "common/directory_lock.h"
#include "common/enter_directory.h"
#include "common/io_error.h"
#include "common/password_keys.h"
#include "common/terminal_password.h"
#include "platform/program_interrupted.h"
#include "platform/terminal/standard_streams.h"
#include "platform/terminal/terminal_platform.h"
#include "program/program.h"
#include "stamp/password_file.h"
#include "stamp/stamp_command.h"
#include "stamp/stamp_command_line.h"
#include "stamp/terminal_questions.h"

namespace {

// False when the text could not be written completely.
bool WriteAll(std::FILE* stream, const std::string& text) {
  if (text.empty()) return true;
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

// Today and the minute of the day on this machine's clock, in its time zone: the only place
// outside the terminal platform that reads the clock.
void TakeTheClock(horalis::StampEnvironment& environment) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  environment.today = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  environment.now = local.tm_hour * 60 + local.tm_min;
}

// The password as the export asks for it (typed on the terminal, or the first line of a
// standard input that is not one), the J/N question and the time on the terminal only.
void AskOnTheTerminal(horalis::StampEnvironment& environment) {
  const bool terminal = ::isatty(STDIN_FILENO) != 0;
  environment.password = [terminal]() -> std::optional<std::string> {
    if (terminal) return horalis::PasswordFromTerminal(STDIN_FILENO);
    return horalis::PasswordFromStream(std::cin);
  };
  environment.confirm = [terminal](const std::string& question) -> std::optional<bool> {
    if (!terminal) return std::nullopt;
    return horalis::AskYesNo(std::cin, std::cerr, question);
  };
  environment.askTime = [terminal](const std::string& prompt) -> std::optional<std::string> {
    if (!terminal) return std::nullopt;
    return horalis::AskLine(std::cin, std::cerr, prompt);
  };
}

// kommt, geht or status in the directory of -C: no terminal platform, no screen.
int Stamp(const std::vector<std::string>& arguments) {
  const horalis::StampCommandLine line = horalis::ParseStampCommandLine(arguments);
  if (!line.wrong.empty()) {
    std::fprintf(stderr, "horalis: %s\n", line.wrong.c_str());
    return horalis::kStampUsage;
  }
  if (line.help) {
    if (!WriteAll(stdout, horalis::CommandLineHelp())) return horalis::kStampRefused;
    return horalis::kStampDone;
  }
  if (line.directory) {
    if (const auto wrong = horalis::EnterDirectory(*line.directory)) {
      std::fprintf(stderr, "horalis: %s\n", wrong->c_str());
      return horalis::kStampUsage;
    }
  }
  try {
    horalis::StampEnvironment environment;
    TakeTheClock(environment);
    AskOnTheTerminal(environment);
    // Read at once, in the directory of -C as every file of the command: a file that is
    // refused ends the command before anything is read or written.
    if (line.passwordFile) {
      const horalis::PasswordFromFile file = horalis::ReadPasswordFile(*line.passwordFile);
      if (!file.password) {
        std::fprintf(stderr, "horalis: %s\n", file.refusal.c_str());
        return horalis::kStampRefused;
      }
      environment.password = [password = *file.password] { return password; };
    }
    const horalis::StampResult result = horalis::RunStamp(line.request, environment);
    WriteAll(stderr, result.messages);
    if (!WriteAll(stdout, result.output)) {
      std::fprintf(stderr, "horalis: Die Ausgabe konnte nicht geschrieben werden (%s).\n",
                   std::strerror(errno));
      return horalis::kStampRefused;
    }
    return result.exitCode;
  } catch (const horalis::IoError& error) {
    std::fprintf(stderr, "%s\n", horalis::IoErrorReport(error, "horalis").c_str());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "horalis: %s\n", error.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (horalis::StampCommandIndex(arguments)) return Stamp(arguments);
  const horalis::CommandLine commandLine = horalis::ParseCommandLine(arguments);
  if (!commandLine.wrong.empty()) {
    std::fprintf(stderr, "horalis: %s\n", commandLine.wrong.c_str());
    return horalis::kUsageExitCode;
  }
  if (!commandLine.answer.empty()) {
    if (std::fputs(commandLine.answer.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
      std::fprintf(stderr, "horalis: Die Ausgabe konnte nicht geschrieben werden (%s).\n",
                   std::strerror(errno));
      return 1;
    }
    return 0;
  }
  // Before the lock and before any file is read, as if the program had been started there.
  if (commandLine.directory) {
    if (const auto wrong = horalis::EnterDirectory(*commandLine.directory)) {
      std::fprintf(stderr, "horalis: %s\n", wrong->c_str());
      return horalis::kUsageExitCode;
    }
  }
  // Before anything is drawn or locked: a screen sent into a file or keys read from one
  // would leave the user in front of a terminal with echo on and nothing shown.
  if (const auto missing = horalis::MissingTerminal()) {
    std::fprintf(stderr, "horalis: %s\n", missing->c_str());
    return 1;
  }
  try {
    // Before anything is drawn: a second instance in this directory would overwrite the
    // first one's data.
    const auto lock = horalis::DirectoryLock::Acquire();
    if (!lock) {
      std::fprintf(stderr, "%s\n",
                   "horalis: HORALIS läuft in diesem Verzeichnis bereits. Bitte zuerst das "
                   "andere Programm beenden.");
      return 1;
    }
    horalis::TerminalPlatform platform(horalis::ChosenPrinter(HORALIS_PRINTER));
    horalis::Program program(platform);
    return horalis::RunProgram(program);
  } catch (const horalis::IoError& error) {
    std::fprintf(stderr, "%s\n", horalis::IoErrorReport(error, "horalis").c_str());
    return 1;
  } catch (const horalis::ProgramInterrupted& interruption) {
    std::fprintf(stderr, "horalis: %s\n", interruption.what());
    return interruption.ExitCode();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "horalis: %s\n", error.what());
    return 1;
  }
}
