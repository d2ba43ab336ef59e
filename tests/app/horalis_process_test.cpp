// The built horalis run as a child process with pipes for its standard streams, never a
// terminal: what it answers before it needs one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "support/child_process.h"
#include "support/product_version.h"
#include "support/temporary_directory.h"

#ifndef HORALIS_PROGRAM
#error "HORALIS_PROGRAM must name the built horalis"
#endif

namespace horalis::testing {
namespace {

constexpr const char* kUsage = "Aufruf: horalis [-C VERZEICHNIS] [--help | --version]";
constexpr const char* kNoTerminal =
    "horalis: Die Standardeingabe ist kein Terminal. HORALIS braucht ein Terminal für "
    "Bildschirm und Tastatur; bitte ohne Umleitung starten.\n";

ChildProcess RunHoralis(const std::vector<std::string>& arguments) {
  return RunChildProcess(HORALIS_PROGRAM, arguments, "80736\n");
}

bool IsEmpty(const std::filesystem::path& directory) {
  return std::filesystem::is_empty(directory);
}

class HoralisProcess : public ::testing::Test {
 protected:
  HoralisProcess() { std::filesystem::create_directory(data_); }

  TemporaryDirectory directory_;
  const std::filesystem::path data_ = directory_.Path() / "daten";
};

TEST_F(HoralisProcess, HelpAndVersionWithoutATerminal) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::string output;
  };
  const Case cases[] = {
      {"--help", {"--help"}, CommandLineHelp()},
      {"-h", {"-h"}, CommandLineHelp()},
      {"--version", {"--version"}, VersionLine("horalis")},
      {"help with -C", {"-C", data_.string(), "--help"}, CommandLineHelp()},
      {"a directory that is not there does not matter for them",
       {"-C", "/nonexistent", "--version"},
       VersionLine("horalis")},
  };
  for (const Case& c : cases) {
    const ChildProcess run = RunHoralis(c.arguments);
    EXPECT_EQ(run.exitCode, 0) << c.what << "\n" << run.errors;
    EXPECT_EQ(run.output, c.output) << c.what;
    EXPECT_EQ(run.errors, "") << c.what;
  }
  std::filesystem::remove(data_);
  EXPECT_TRUE(IsEmpty(directory_.Path()));
}

TEST_F(HoralisProcess, WrongArgumentsAndDirectoriesAreUsageErrors) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::string errors;
  };
  const Case cases[] = {
      {"an unknown option",
       {"--bogus"},
       "horalis: Unbekanntes Argument \"--bogus\". " + std::string(kUsage) + "\n"},
      {"-C without its directory",
       {"-C"},
       "horalis: Nach -C fehlt das Verzeichnis. " + std::string(kUsage) + "\n"},
      {"-C with an empty directory",
       {"-C", ""},
       "horalis: Nach -C fehlt das Verzeichnis. " + std::string(kUsage) + "\n"},
      {"a directory that is not there",
       {"-C", "/nonexistent"},
       "horalis: In das Verzeichnis \"/nonexistent\" kann nicht gewechselt werden (No such file "
       "or directory).\n"},
  };
  for (const Case& c : cases) {
    const ChildProcess run = RunHoralis(c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.what;
    EXPECT_EQ(run.output, "") << c.what;
    EXPECT_EQ(run.errors, c.errors) << c.what;
  }
}

// With a directory that can be entered the program goes on to where it needs the terminal,
// and, refused there, has created no file anywhere.
TEST_F(HoralisProcess, ADirectoryThatCanBeEnteredStillNeedsTheTerminal) {
  for (const std::string& directory : {data_.string(), std::string("daten")}) {
    const ChildProcess run = RunHoralis({"-C", directory});
    EXPECT_EQ(run.exitCode, 1) << directory;
    EXPECT_EQ(run.output, "") << directory;
    EXPECT_EQ(run.errors, kNoTerminal) << directory;
  }
  EXPECT_TRUE(IsEmpty(data_));
}

}  // namespace
}  // namespace horalis::testing
