// The arguments of horalis as the parser reads them; the program itself is run in
// horalis_process_test.cpp.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/product_version.h"

namespace horalis {
namespace {

constexpr const char* kUsage = " Aufruf: horalis [-C VERZEICHNIS] [--help | --version]";

TEST(CommandLine, Arguments) {
  enum class Answer { kNone, kHelp, kVersion };
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::optional<std::string> directory;
    Answer answer;
    std::string wrong;  // without the usage behind it
  };
  const Case cases[] = {
      {"none: the program starts here", {}, std::nullopt, Answer::kNone, ""},
      {"-C", {"-C", "/home/daten"}, "/home/daten", Answer::kNone, ""},
      {"-C with a relative path", {"-C", "../daten"}, "../daten", Answer::kNone, ""},
      {"-C takes the next argument whatever it is", {"-C", "--help"}, "--help", Answer::kNone, ""},
      {"--help", {"--help"}, std::nullopt, Answer::kHelp, ""},
      {"-h", {"-h"}, std::nullopt, Answer::kHelp, ""},
      {"--version", {"--version"}, std::nullopt, Answer::kVersion, ""},
      {"help before -C", {"--help", "-C", "daten"}, "daten", Answer::kHelp, ""},
      {"help after -C", {"-C", "daten", "--help"}, "daten", Answer::kHelp, ""},
      {"help wins over the version", {"--version", "--help"}, std::nullopt, Answer::kHelp, ""},
      {"an unknown option",
       {"--verbose"},
       std::nullopt,
       Answer::kNone,
       "Unbekanntes Argument \"--verbose\"."},
      {"a file name",
       {"1995.03"},
       std::nullopt,
       Answer::kNone,
       "Unbekanntes Argument \"1995.03\"."},
      {"options are not joined",
       {"-Cdaten"},
       std::nullopt,
       Answer::kNone,
       "Unbekanntes Argument \"-Cdaten\"."},
      {"no --option=value form",
       {"--help=x"},
       std::nullopt,
       Answer::kNone,
       "Unbekanntes Argument \"--help=x\"."},
      {"an empty argument", {""}, std::nullopt, Answer::kNone, "Unbekanntes Argument \"\"."},
      {"a wrong argument after --help still counts",
       {"--help", "-x"},
       std::nullopt,
       Answer::kNone,
       "Unbekanntes Argument \"-x\"."},
      {"-C without its directory",
       {"-C"},
       std::nullopt,
       Answer::kNone,
       "Nach -C fehlt das Verzeichnis."},
      {"-C with an empty directory, as from a variable that is not set",
       {"-C", ""},
       std::nullopt,
       Answer::kNone,
       "Nach -C fehlt das Verzeichnis."},
      {"-C twice",
       {"-C", "a", "-C", "b"},
       std::nullopt,
       Answer::kNone,
       "-C ist nur einmal möglich."},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    if (!c.wrong.empty()) {
      EXPECT_EQ(line.wrong, c.wrong + kUsage) << c.what;
      EXPECT_EQ(line.answer, "") << c.what;
      EXPECT_EQ(line.directory, std::nullopt) << c.what;
      continue;
    }
    EXPECT_EQ(line.wrong, "") << c.what;
    EXPECT_EQ(line.directory, c.directory) << c.what;
    switch (c.answer) {
      case Answer::kNone:
        EXPECT_EQ(line.answer, "") << c.what;
        break;
      case Answer::kHelp:
        EXPECT_EQ(line.answer, CommandLineHelp()) << c.what;
        break;
      case Answer::kVersion:
        EXPECT_EQ(line.answer, testing::VersionLine("horalis")) << c.what;
        break;
    }
  }
}

TEST(CommandLine, HelpNamesEveryOptionAndFitsTheTerminal) {
  const std::string help = CommandLineHelp();
  EXPECT_TRUE(help.starts_with("Aufruf: horalis [-C VERZEICHNIS]\n")) << help;
  for (const char* option : {"-C VERZEICHNIS\n", "--help ", "--version "}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  // Lines of at most 80 characters (an umlaut is two bytes in UTF-8, one character).
  std::size_t longest = 0;
  std::size_t column = 0;
  for (const char byte : help) {
    if (byte == '\n') {
      column = 0;
    } else if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
      longest = std::max(longest, ++column);
    }
  }
  EXPECT_LE(longest, 80u) << help;
  EXPECT_TRUE(help.ends_with(".\n"));
}

}  // namespace
}  // namespace horalis
