// horalis-import run in a prepared directory: what it refuses before the days are looked at
// (a call, an input, a directory, a password) with its exit code, and that a dry run leaves
// every file as it was. In the process through RunImport, and the built program for the
// password on standard input and in the file of --passwort-datei.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/parameter_file.h"
#include "core/parameter_record.h"
#include "import/import_command.h"
#include "support/child_process.h"
#include "support/default_password.h"
#include "support/temporary_directory.h"

#ifndef HORALIS_IMPORT_PROGRAM
#error "HORALIS_IMPORT_PROGRAM must name the built horalis-import"
#endif

namespace horalis::testing {
namespace {

namespace fs = std::filesystem;

// Drives the import command from its arguments to its exit code, messages and output. The fixture
// prepares a temporary data directory and hands RunImport two functions in place of the terminal,
// one answering for the password and one for standard input, while recording what was asked. A
// test sets these answers first, then calls Run, then looks at the result and often compares the
// directory's content with a copy taken before. The last test starts the built program instead,
// where the password really comes from standard input or a file.
const std::string kPlainCsv = "Datum;Kommt;Geht\r\n01.03.1995;07:00;16:00\r\n";

// Binary mode keeps \r\n as it is written here. The stream is a temporary, so the file is closed
// and complete when the statement ends.
void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Every file of `directory` with its bytes.
std::map<std::string, std::string> DirectoryContent(const fs::path& directory = ".") {
  // Sorted by file name, so two contents compare equal whatever order the directory is listed in.
  // Names count too: a file added or removed makes a difference.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(directory)) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    // An empty file inserts nothing and sets the fail bit of `bytes`; the text stays empty, which
    // is the right content.
    bytes << file.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

// A data directory with the default parameters and a CSV file beside them; the command's
// password answer is set per test, and every call of it is counted.
class ImportProgram : public ::testing::Test {
 protected:
  // Runs after the members are constructed, so the temporary directory already exists when these
  // relative names are written.
  void SetUp() override {
    WriteParameterFile(DefaultParameters());
    WriteText("tage.csv", kPlainCsv);
  }

  // The functions read `answer` and `standardInput` when they are called, not when they are set
  // up, so a test can change either between two runs.
  ImportRun Run(const std::vector<std::string>& arguments) {
    ImportEnvironment environment;
    environment.password = [this](const PasswordRequest& request) {
      ++asked;
      askedWith = request;
      return answer;
    };
    // nullopt stands for a standard input that cannot be read.
    environment.standardInput = [this] { return standardInput; };
    return RunImport(arguments, environment);
  }

  // First among the members, so it is created before them and removed after them.
  TemporaryDirectory directory;
  // A password, or nullopt with the reason. When the reason is empty too, the command reports that
  // no password was entered.
  PasswordAnswer answer{std::string(kDefaultPassword), {}};
  std::optional<std::string> standardInput = kPlainCsv;
  int asked = 0;
  // Holds the latest request alone; after several runs it describes the last one.
  PasswordRequest askedWith;
};

TEST_F(ImportProgram, RefusesBeforeThePasswordWithItsExitCode) {
  // A directory given as the input: its message carries no reason from the system, while the one
  // for the missing file does.
  fs::create_directory("ordner");
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::string> standardInput;
    int exitCode;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"--format", "xml", "tage.csv"},
       kPlainCsv,
       kImportUsage,
       "horalis-import: Unbekanntes Format \"xml\"; möglich sind csv und timewarrior.\n"
       "Hilfe mit: horalis-import --help\n"},
      {{"fehlt.csv"},
       kPlainCsv,
       kImportInputNotReadable,
       "horalis-import: Die Datei fehlt.csv ist nicht lesbar (No such file or directory).\n"},
      {{"ordner"},
       kPlainCsv,
       kImportInputNotReadable,
       "horalis-import: Die Datei ordner ist nicht lesbar.\n"},
      {{"-"},
       std::nullopt,
       kImportInputNotReadable,
       "horalis-import: Die Standardeingabe ist nicht lesbar.\n"},
  };
  for (const Case& check : cases) {
    standardInput = check.standardInput;
    const ImportRun run = Run(check.arguments);
    EXPECT_EQ(run.exitCode, check.exitCode) << check.arguments.back();
    EXPECT_EQ(run.messages, check.message);
    EXPECT_EQ(run.output, "");
  }
  // None of the four runs came as far as asking for the password.
  EXPECT_EQ(asked, 0);
}

// A directory that cannot be entered is a mistake in the call, one without horalis.par is refused;
// the two have different exit codes.
TEST_F(ImportProgram, RefusesADirectoryWithoutParametersOrOneItCannotEnter) {
  const ImportRun missing = Run({"-C", "fehlt", "tage.csv"});
  EXPECT_EQ(missing.exitCode, kImportUsage);
  fs::create_directory("leer");
  const ImportRun empty = Run({"-C", "leer", "tage.csv"});
  EXPECT_EQ(empty.exitCode, kImportRefused);
  EXPECT_NE(empty.messages.find("horalis.par"), std::string::npos) << empty.messages;
  EXPECT_EQ(asked, 0);
  // The refused run must not have put a file into the directory either.
  EXPECT_TRUE(fs::is_empty(directory.Path() / "leer"));
}

TEST_F(ImportProgram, AWrongOrMissingPasswordWritesNothing) {
  const std::map<std::string, std::string> before = DirectoryContent();
  const std::vector<std::pair<PasswordAnswer, std::string>> answers = {
      {{DefaultPasswordOneKeyOff(), {}},
       "horalis-import: PASSWORTSCHUTZ AKTIV ! Das Passwort stimmt nicht.\n"},
      {{std::nullopt, {}}, "horalis-import: Abbruch: kein Passwort eingegeben.\n"},
      {{std::nullopt, "Die Datei pw ist für andere lesbar."},
       "horalis-import: Die Datei pw ist für andere lesbar.\n"},
  };
  for (const auto& [given, message] : answers) {
    answer = given;
    // The first argument merely names the format, so that run stays a dry run; the other would
    // write. Three answers with two arguments each give six runs, and a wrong password stops the
    // dry run as well.
    for (const char* apply : {"--format=csv", "--apply"}) {
      const ImportRun run = Run({apply, "tage.csv"});
      EXPECT_EQ(run.exitCode, kImportRefused) << message;
      EXPECT_EQ(run.messages, message);
      EXPECT_EQ(run.output, "");
    }
  }
  EXPECT_EQ(DirectoryContent(), before);
}

// --replace without --apply is still a dry run. In the third call the CSV text is read as
// timewarrior; it must still end with the counts and the dry-run line, whatever could be read from
// it.
TEST_F(ImportProgram, ADryRunWritesNothingAndSaysSo) {
  const std::map<std::string, std::string> before = DirectoryContent();
  // The first list spells out its type because the element type of the outer braces cannot be
  // deduced from bare inner ones.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"tage.csv"},
                                                    {"--replace", "-"},
                                                    {"--format", "timewarrior", "-"}}) {
    const ImportRun run = Run(arguments);
    EXPECT_NE(run.output.find("\nProbelauf: nichts geschrieben (schreiben mit --apply).\n"),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(run.output.find("Tage: ") != std::string::npos) << run.output;
  }
  // One question per run, and the checks below see the request of the third, which read its days
  // from "-".
  EXPECT_EQ(asked, 3);
  EXPECT_TRUE(askedWith.daysOnStandardInput);
  EXPECT_EQ(askedWith.passwordFile, std::nullopt);
  EXPECT_EQ(DirectoryContent(), before);
}

TEST_F(ImportProgram, ApplySaysWhatItWroteInsteadOfTheDryRun) {
  const ImportRun run = Run({"--apply", "tage.csv"});
  EXPECT_EQ(run.messages, "");
  EXPECT_NE(run.output.find("\nGeschrieben: "), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Probelauf"), std::string::npos) << run.output;
}

// Of the files, only the parameter file moves to "daten"; tage.csv stays where the command is
// called. Looked up after entering "daten", it would not be found.
TEST_F(ImportProgram, TakesTheInputAndThePasswordFileFromWhereItWasCalled) {
  fs::create_directory("daten");
  fs::rename(kParameterFileName, fs::path("daten") / kParameterFileName);
  // An absolute path, so the comparisons below hold even if the run with -C leaves another working
  // directory behind.
  const fs::path called = fs::current_path();
  const std::map<std::string, std::string> before = DirectoryContent(called / "daten");
  const ImportRun run = Run({"-C", "daten", "--passwort-datei", "pw", "tage.csv"});
  EXPECT_EQ(run.messages, "");
  EXPECT_NE(run.output.find("Probelauf"), std::string::npos);
  // The relative "pw" reaches the password function as a full path in the calling directory. The
  // file need not exist, as the fixture's function answers without opening it.
  EXPECT_EQ(askedWith.passwordFile, (called / "pw").string());
  EXPECT_FALSE(askedWith.daysOnStandardInput);
  EXPECT_EQ(DirectoryContent(called / "daten"), before);
}

TEST_F(ImportProgram, AFileErrorOfTheDataDirectoryEndsWithItsCode) {
  fs::remove(kParameterFileName);
  // A directory under the parameter file's name is there but cannot be read as a file. That is a
  // file error with its own code, unlike a missing parameter file, which is refused.
  fs::create_directory(kParameterFileName);
  const ImportRun run = Run({"tage.csv"});
  EXPECT_EQ(run.exitCode, kImportFileError);
  EXPECT_TRUE(run.messages.starts_with("horalis-import: ")) << run.messages;
  EXPECT_EQ(run.output, "");
}

TEST_F(ImportProgram, HelpAndVersionNeedNoDirectory) {
  fs::remove(kParameterFileName);
  EXPECT_EQ(Run({"--help"}).exitCode, kImportOk);
  EXPECT_TRUE(Run({"--help"}).output.starts_with("Aufruf: horalis-import"));
  // "-C fehlt" alone would end as a usage error; with --version the directory is not looked at.
  EXPECT_TRUE(Run({"--version", "-C", "fehlt"}).output.starts_with("horalis-import "));
  EXPECT_EQ(asked, 0);
}

// The built program: the password on the first line of standard input, and in a file that
// must be its owner's alone, as the stamping commands read it.
TEST_F(ImportProgram, TheBuiltProgramReadsThePasswordAsTheStampingCommandsDo) {
  const std::map<std::string, std::string> before = DirectoryContent();
  const std::string line = std::string(kDefaultPassword) + "\n";
  // The days come from the file, so standard input is free to carry the password line.
  const ChildProcess typed = RunChildProcess(HORALIS_IMPORT_PROGRAM, {"tage.csv"}, line);
  EXPECT_EQ(typed.errors, "");
  EXPECT_NE(typed.output.find("Probelauf"), std::string::npos);

  const ChildProcess wrong =
      RunChildProcess(HORALIS_IMPORT_PROGRAM, {"tage.csv"}, DefaultPasswordOneKeyOff() + "\n");
  EXPECT_EQ(wrong.exitCode, kImportRefused);
  EXPECT_NE(wrong.errors.find("PASSWORTSCHUTZ AKTIV"), std::string::npos);

  // Here it is the other way round: "-" takes the days from standard input, so the password has to
  // come from the file. The same file is tried twice, first with mode 0644, which lets others read
  // it and is refused, then with 0600, which is accepted.
  fs::create_directory("geheim");
  WriteText("geheim/pw", line);
  ::chmod("geheim/pw", 0644);
  const ChildProcess open =
      RunChildProcess(HORALIS_IMPORT_PROGRAM, {"--passwort-datei", "geheim/pw", "-"}, kPlainCsv);
  EXPECT_EQ(open.exitCode, kImportRefused);
  EXPECT_EQ(open.output, "");
  EXPECT_TRUE(open.errors.starts_with("horalis-import: ")) << open.errors;
  ::chmod("geheim/pw", 0600);
  const ChildProcess kept =
      RunChildProcess(HORALIS_IMPORT_PROGRAM, {"--passwort-datei", "geheim/pw", "-"}, kPlainCsv);
  EXPECT_EQ(kept.errors, "");
  EXPECT_NE(kept.output.find("Probelauf"), std::string::npos);
  // Has to go before the comparison, because the directory listing would show it as an additional
  // name.
  fs::remove_all("geheim");
  EXPECT_EQ(DirectoryContent(), before);
}

}  // namespace
}  // namespace horalis::testing
