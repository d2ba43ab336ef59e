// Starts HORALIS on the real terminal, and refuses to start without a terminal on standard
// input and output. A file error or a signal ends the program after the terminal has been
// restored, with a report on stderr and a non-zero exit code. --help and --version answer
// on standard output without any terminal; -C DIR works in DIR.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run_program.h"
#include "common/directory_lock.h"
#include "common/enter_directory.h"
#include "common/io_error.h"
#include "platform/program_interrupted.h"
#include "platform/terminal/standard_streams.h"
#include "platform/terminal/terminal_platform.h"
#include "program/program.h"

int main(int argc, char** argv) {
  const horalis::CommandLine commandLine =
      horalis::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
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
