// horalis-import's arguments read into its options, the wrong ones refused with their
// sentence, and the format guessed from the input.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "import/import_command_line.h"

namespace horalis {
namespace {

struct Call {
  std::vector<std::string> arguments;
  ImportOptions expected;
};

// Options with the input set and the rest at their defaults, as a starting point for the expected
// values.
ImportOptions Options(const std::string& input) {
  ImportOptions options;
  options.input = input;
  return options;
}

TEST(ImportCommandLine, ReadsEveryOption) {
  ImportOptions all = Options("tage.csv");
  all.format = ImportFormat::kCsv;
  all.apply = true;
  all.replace = true;
  all.directory = "/daten";
  all.passwordFile = "pw";
  ImportOptions tags = Options("-");
  tags.format = ImportFormat::kTimewarrior;
  // The tag urlaub is given twice, first as 1 and then as 2, and the later value holds. In
  // --tag-status=urlaub=2 the first = ends the option's name and the second belongs to the value.
  tags.tagStatus = {{"krank", "3"}, {"urlaub", "2"}};
  // Help and version are accepted without an input, though --apply alone is refused for lacking
  // one.
  ImportOptions help;
  help.help = true;
  ImportOptions version;
  version.version = true;
  const std::vector<Call> calls = {
      {{"tage.csv"}, Options("tage.csv")},
      {{"-C", "/daten", "--apply", "--replace", "--format", "csv", "--passwort-datei", "pw",
        "tage.csv"},
       all},
      {{"--format=timewarrior", "--tag-status", "urlaub=1", "--tag-status", "krank=3",
        "--tag-status=urlaub=2", "-"},
       tags},
      {{"--help"}, help},
      {{"--version"}, version},
  };
  for (const Call& call : calls) {
    // A fresh object keeps one call's values out of the next.
    ImportOptions options;
    const std::optional<std::string> wrong = ParseImportOptions(call.arguments, options);
    const std::string said = call.arguments.front() + " ... " + call.arguments.back();
    // No value means that the call was accepted; a refusal would give its sentence.
    EXPECT_EQ(wrong, std::nullopt) << said;
    EXPECT_EQ(options.input, call.expected.input) << said;
    EXPECT_EQ(options.format, call.expected.format) << said;
    EXPECT_EQ(options.apply, call.expected.apply) << said;
    EXPECT_EQ(options.replace, call.expected.replace) << said;
    EXPECT_EQ(options.directory, call.expected.directory) << said;
    EXPECT_EQ(options.passwordFile, call.expected.passwordFile) << said;
    EXPECT_EQ(options.tagStatus, call.expected.tagStatus) << said;
    EXPECT_EQ(options.help, call.expected.help) << said;
    EXPECT_EQ(options.version, call.expected.version) << said;
  }
}

TEST(ImportCommandLine, RefusesWrongCallsWithTheirSentence) {
  // A map keeps one entry for a key, so a second entry with the same arguments would be dropped
  // without notice. The last three entries show that --tag-status needs the =, a tag before it and
  // a status after it.
  const std::map<std::vector<std::string>, std::string> refused = {
      {{}, "Es fehlt die Eingabe, eine Datei oder - für die Standardeingabe."},
      {{"--apply"}, "Es fehlt die Eingabe, eine Datei oder - für die Standardeingabe."},
      {{"a.csv", "b.csv"}, "Nur eine Eingabe ist möglich, nicht auch \"b.csv\"."},
      {{"--format", "json", "a.csv"},
       "Unbekanntes Format \"json\"; möglich sind csv und timewarrior."},
      {{"--tag-status", "urlaub", "a"},
       "--tag-status erwartet TAG=X, etwa urlaub=1, nicht \"urlaub\"."},
      {{"--tag-status", "=1", "a"}, "--tag-status erwartet TAG=X, etwa urlaub=1, nicht \"=1\"."},
      {{"--tag-status", "urlaub=", "a"},
       "--tag-status erwartet TAG=X, etwa urlaub=1, nicht \"urlaub=\"."},
  };
  for (const auto& [arguments, sentence] : refused) {
    ImportOptions options;
    EXPECT_EQ(ParseImportOptions(arguments, options), sentence);
  }
  // What the shared parser says is not repeated here; that it refuses is.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--passwort-datei", "", "a"},
        {"--format"},
        {"--bogus", "a"},
        {"--passwort-datei", "p", "--passwort-datei", "q", "a"}}) {
    // The calls have an empty file name, a missing value, an unknown option and a repeated one:
    // --passwort-datei may be given only once, unlike --tag-status. None of the lists may be
    // empty, since front() names the case.
    ImportOptions options;
    EXPECT_NE(ParseImportOptions(arguments, options), std::nullopt) << arguments.front();
  }
}

TEST(ImportCommandLine, GuessesTheFormatFromTheInput) {
  // The first character after a byte order mark and white space decides: [ stands for Timewarrior,
  // and the other beginnings here give CSV. An object in braces is thus taken as CSV, and so is
  // the empty text, which the CSV reader then reports as lacking its header line.
  const std::map<std::string, ImportFormat> inputs = {
      {"[]", ImportFormat::kTimewarrior},
      {"\xEF\xBB\xBF \r\n\t[{\"start\":\"20250303T070000Z\"}]", ImportFormat::kTimewarrior},
      {"Datum;Kommt;Geht\r\n", ImportFormat::kCsv},
      {"\xEF\xBB\xBF"
       "Datum;Kommt;Geht\r\n",
       ImportFormat::kCsv},
      {"{\"start\":1}", ImportFormat::kCsv},
      {"", ImportFormat::kCsv},
  };
  for (const auto& [text, format] : inputs)
    EXPECT_EQ(GuessImportFormat(text), format) << text;
}

TEST(ImportCommandLine, HelpNamesEveryOptionAndVersionTheProgram) {
  const std::string help = ImportHelp();
  for (const char* option : {"-C", "--format", "--apply", "--replace", "--tag-status",
                             "--passwort-datei", "--help", "--version"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  // The version after the name is left open, so a new number needs no change here.
  EXPECT_TRUE(ImportVersion().starts_with("horalis-import "));
}

}  // namespace
}  // namespace horalis
