// The built horalis run as a child process with pipes for its standard streams: a first
// argument kommt, geht or status (also after -C DIR) runs the stamping command instead of the
// program, without a terminal, and its command line and password file are judged before any
// file of the data directory is touched.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temporary_directory.h"

#ifndef HORALIS_PROGRAM
#error "HORALIS_PROGRAM must name the built horalis"
#endif

namespace horalis::testing {
namespace {

constexpr const char* kNoTerminal = "Die Standardeingabe ist kein Terminal.";

ChildProcess RunHoralis(const std::vector<std::string>& arguments,
                        const std::string& input = "80736\n") {
  return RunChildProcess(HORALIS_PROGRAM, arguments, input);
}

std::vector<std::string> FilesIn(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class StampProcess : public ::testing::Test {
 protected:
  StampProcess() { std::filesystem::create_directory(data_); }

  TemporaryDirectory directory_;
  const std::filesystem::path data_ = directory_.Path() / "daten";
};

TEST_F(StampProcess, HelpListsTheCommandsAndTheirOptions) {
  const ChildProcess help = RunHoralis({"--help"});
  ASSERT_EQ(help.exitCode, 0) << help.errors;
  for (const char* line :
       {"\n  kommt [HH:MM]", "\n  geht [HH:MM]", "\n  status ", "\n  --tag TAG", "\n  --status X",
        "\n  --bemerkung TEXT", "\n  --ersetzen", "\n  --json", "\n  --passwort-datei DATEI"}) {
    EXPECT_NE(help.output.find(line), std::string::npos) << line << "\n" << help.output;
  }
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"kommt", "--help"}, {"-C", data_.string(), "status", "-h"}}) {
    const ChildProcess run = RunHoralis(arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments[0];
    EXPECT_EQ(run.output, help.output) << arguments[0];
    EXPECT_EQ(run.errors, "") << arguments[0];
  }
}

TEST_F(StampProcess, WrongLinesAreUsageErrorsOfOneLine) {
  struct Case {
    std::vector<std::string> arguments;
    std::string errors;
  };
  const Case cases[] = {
      {{"kommt", "8.30"},
       "horalis: Unbekannte Uhrzeit \"8.30\"; möglich ist HH:MM. Aufruf: horalis [-C "
       "VERZEICHNIS] kommt [HH:MM] [--tag TAG] [--passwort-datei DATEI]\n"},
      {{"-C", "daten", "status", "--ersetzen"},
       "horalis: --ersetzen gehört nur zu horalis geht. Aufruf: horalis [-C VERZEICHNIS] status "
       "[--tag TAG] [--passwort-datei DATEI] [--json]\n"},
      {{"-C", "/nonexistent", "geht"},
       "horalis: In das Verzeichnis \"/nonexistent\" kann nicht gewechselt werden (No such file "
       "or directory).\n"},
  };
  for (const Case& c : cases) {
    const ChildProcess run = RunHoralis(c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.errors;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, c.errors);
  }
  EXPECT_EQ(FilesIn(directory_.Path()), std::vector<std::string>{"daten"});
  EXPECT_TRUE(FilesIn(data_).empty());
}

// Read in the directory of -C, before anything else: a refused file ends the command.
TEST_F(StampProcess, ARefusedPasswordFileEndsTheCommandAtOnce) {
  std::ofstream(data_ / "pw") << "80736\n";
  ::chmod((data_ / "pw").c_str(), 0640);
  for (const char* command : {"kommt", "geht", "status"}) {
    const ChildProcess run = RunHoralis({"-C", "daten", command, "--passwort-datei", "pw"});
    EXPECT_EQ(run.exitCode, 1) << command;
    EXPECT_EQ(run.output, "") << command;
    EXPECT_EQ(run.errors,
              "horalis: Die Passwortdatei \"pw\" hat den Modus 0640; nötig ist 0600 oder "
              "strenger (chmod 600 \"pw\").\n")
        << command;
  }
  EXPECT_EQ(FilesIn(data_), std::vector<std::string>{"pw"});
}

// Standard input is a pipe: the program would refuse to start, the commands run. In a
// directory without data, with a wrong password on standard input, kommt and geht are
// refused, and no command writes a file.
TEST_F(StampProcess, TheCommandsRunWithoutATerminal) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"-C", "daten", "kommt", "08:00"},
        {"-C", "daten", "geht", "16:30", "--tag", "04.01.2027"},
        {"-C", "daten", "status"}}) {
    const ChildProcess run = RunHoralis(arguments, "FALSC\n");
    if (arguments[2] != "status") {
      EXPECT_EQ(run.exitCode, 1) << arguments[2];
      EXPECT_TRUE(run.errors.starts_with("horalis: ")) << run.errors;
    }
    EXPECT_EQ(run.errors.find(kNoTerminal), std::string::npos) << run.errors;
  }
  EXPECT_TRUE(FilesIn(data_).empty());
}

}  // namespace
}  // namespace horalis::testing
