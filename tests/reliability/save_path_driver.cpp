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
// After "run" the message rows (21 and 22) as they stood before each key, then the screen's
// text go to stdout, so that a test can read the message a refused save showed. F8 refused
// on the mask ends the keys there.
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

namespace {

// F8 met a fault of an account file and gave the mask back with the message: the keys
// after it were meant for the account, which did not open, and would save on the mask.
bool AccountRefusedOnTheMask(const horalis::TextScreen& screen) {
  using horalis::testing::ScreenText;
  const std::string keyBar = ScreenText(screen, 24, 1, horalis::kScreenColumns);
  const std::string message = ScreenText(screen, 21, 1, horalis::kScreenColumns);
  if (keyBar.find("F8KONTO") == std::string::npos) return false;
  for (const char* name : {"horalis.hst", "horalis.kto", "horalis.cfg", "horalis.jnl"}) {
    if (message.find(name) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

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
    std::string messages;
    if (mode != "start") {
      AddKeys(platform, path.keys, [&platform, &messages] {
        for (const int row : {21, 22})
          messages += ScreenText(platform.Screen(), row, 1, kScreenColumns) + "\n";
        if (AccountRefusedOnTheMask(platform.Screen())) throw ScriptEnded();
      });
    }
    Program program(platform);
    try {
      RunProgram(program);
    } catch (const ScriptEnded&) {
    }
    if (mode == "run") std::fputs((messages + DumpScreen(platform)).c_str(), stdout);
    return 0;
  } catch (const IoError& error) {
    std::fprintf(stderr, "%s\n", IoErrorReport(error, "horalis").c_str());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "save_path_driver: %s\n", error.what());
    return 3;
  }
}
