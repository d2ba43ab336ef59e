// Runs one save path on the scripted backend in a given directory, for the tests that run
// it under strace with injected system-call failures:
//
//   save_path_driver <directory> <save path> prepare   writes the files that are there before
//   save_path_driver <directory> <save path> run       plays the keys
//   save_path_driver <directory> <save path> locked    plays them holding the directory's
//                                                      lock, as the program does; exits
//                                                      with 4 when another one holds it
//   save_path_driver <directory> <save path> start     the next start of the program, up
//                                                      to its password
//
// Like main, it reports an IoError on stderr and exits with 1; 0 when the keys are played.
// After "run" the screen's text goes to stdout, so that a test can read the message a
// refused save showed.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "app/run_program.h"
#include "common/directory_lock.h"
#include "common/io_error.h"
#include "program/program.h"
#include "reliability_support.h"
#include "support/screen_dump.h"

int main(int argc, char** argv) {
  using namespace horalis;
  using namespace horalis::testing;
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <directory> <save path> prepare|run|locked\n", argv[0]);
    return 2;
  }
  try {
    const SavePath& path = SavePathNamed(argv[2]);
    const std::string mode = argv[3];
    if (::chdir(argv[1]) != 0) {
      std::perror(argv[1]);
      return 2;
    }
    if (mode == "prepare") {
      PrepareFiles(path);
      return 0;
    }
    if (mode != "run" && mode != "locked" && mode != "start") return 2;
    const std::optional<DirectoryLock> lock =
        mode == "locked" ? DirectoryLock::Acquire() : std::nullopt;
    if (mode == "locked") {
      if (!lock) {
        std::fprintf(stderr, "save_path_driver: the directory is locked\n");
        return 4;
      }
    }
    ScriptedPlatform platform{kReliabilityToday, {9, 0, 0, 0}};
    if (mode != "start") AddKeys(platform, path.keys);
    Program program(platform);
    try {
      RunProgram(program);
    } catch (const ScriptEnded&) {
    }
    if (mode == "run") std::fputs(DumpScreen(platform).c_str(), stdout);
    return 0;
  } catch (const IoError& error) {
    std::fprintf(stderr, "%s\n", IoErrorReport(error, "horalis").c_str());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "save_path_driver: %s\n", error.what());
    return 3;
  }
}
