// Starts HORALIS on the real terminal, and refuses to start without a terminal on standard
// input and output. A file error or a signal ends the program after the terminal has been
// restored, with a report on stderr and a non-zero exit code.
#include <cstdio>
#include <exception>
#include <string>

#include "app/run_program.h"
#include "common/directory_lock.h"
#include "common/io_error.h"
#include "platform/program_interrupted.h"
#include "platform/terminal/standard_streams.h"
#include "platform/terminal/terminal_platform.h"
#include "program/program.h"

int main() {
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
    std::fprintf(stderr, "%s\n", horalis::IoErrorReport(error).c_str());
    return 1;
  } catch (const horalis::ProgramInterrupted& interruption) {
    std::fprintf(stderr, "horalis: %s\n", interruption.what());
    return interruption.ExitCode();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "horalis: %s\n", error.what());
    return 1;
  }
}
