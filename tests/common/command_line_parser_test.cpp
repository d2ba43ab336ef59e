// The reading of a command line that both programs share: the forms of an option, the order
// of what is taken and the sentence for the first argument that is wrong.
#include "common/command_line_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace horalis {
namespace {

// What a parser with every kind of option took, in the order it took it.
struct Taken {
  // Each member keeps its default unless the parser takes something for it, so a test can also see
  // what was not taken.
  bool help = false;
  std::optional<std::string> directory;
  std::vector<std::string> said;  // "--name value" and "plain value", in order
  std::optional<std::string> wrong;
};

// --help/-h, -C, --name (any value but "bad") and, where `plain`, plain arguments.
Taken Parse(const std::vector<std::string>& arguments, bool plain) {
  // The flag, the directory option and the callbacks all write into this one object, so it is
  // declared before the parser and outlives it.
  Taken taken;
  CommandLineParser parser;
  parser.Flag({"--help", "-h"}, taken.help);
  parser.Value(DirectoryOption(taken.directory));
  // The text in .missing is put into the sentence for an absent value, as in "Nach --name fehlt
  // der Name."
  parser.Value({.name = "--name",
                .missing = "der Name",
                .take = [&taken](const std::string& value) -> std::optional<std::string> {
                  // A returned text refuses the value and becomes the parser's answer; nullopt
                  // accepts it. The check comes before push_back, so a refused value never shows
                  // up in said.
                  if (value == "bad") return "Falscher Name.";
                  taken.said.push_back("--name " + value);
                  return std::nullopt;
                }});
  // Without this handler the parser has no place for plain arguments, and an argument it does not
  // know is called "Unbekanntes Argument" where it would otherwise be "Unbekannte Option".
  if (plain) {
    parser.PlainArguments([&taken](const std::string& value) -> std::optional<std::string> {
      if (value == "bad") return "Falsches Argument.";
      taken.said.push_back("plain " + value);
      return std::nullopt;
    });
  }
  // All options must be registered by now. The result is the sentence for the first wrong
  // argument, or nullopt when everything was taken.
  taken.wrong = parser.Parse(arguments);
  return taken;
}

TEST(CommandLineParser, TakesEachFormInItsOrder) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    bool help;
    std::optional<std::string> directory;
    std::vector<std::string> said;
  };
  // An option that needs a value takes the next argument even if it looks like an option. In
  // {"--name", "--help", "-C", "--name"} the "--help" becomes the name, so help stays false, and
  // the second "--name" becomes the directory.
  const Case cases[] = {
      {"nothing", {}, false, std::nullopt, {}},
      {"a flag by either name", {"-h"}, true, std::nullopt, {}},
      {"a flag twice", {"--help", "--help"}, true, std::nullopt, {}},
      {"a value as the next argument", {"--name", "x"}, false, std::nullopt, {"--name x"}},
      {"a value joined by =", {"--name=x"}, false, std::nullopt, {"--name x"}},
      {"an empty value joined by =", {"--name="}, false, std::nullopt, {"--name "}},
      {"an empty value as the next argument", {"--name", ""}, false, std::nullopt, {"--name "}},
      {"a value with = in it", {"--name=a=b"}, false, std::nullopt, {"--name a=b"}},
      {"the next argument whatever it is",
       {"--name", "--help", "-C", "--name"},
       false,
       "--name",
       {"--name --help"}},
      {"each value in its turn, so that the last one holds",
       {"--name", "a", "p", "--name=b"},
       false,
       std::nullopt,
       {"--name a", "plain p", "--name b"}},
      {"a lone dash is a plain argument", {"-"}, false, std::nullopt, {"plain -"}},
      {"so is an empty one", {""}, false, std::nullopt, {"plain "}},
  };
  for (const Case& c : cases) {
    const Taken taken = Parse(c.arguments, true);
    EXPECT_EQ(taken.wrong, std::nullopt) << c.what;
    // Checked in every case, so a "--help" that was used up as a value must not set the flag as
    // well.
    EXPECT_EQ(taken.help, c.help) << c.what;
    EXPECT_EQ(taken.directory, c.directory) << c.what;
    EXPECT_EQ(taken.said, c.said) << c.what;
  }
}

TEST(CommandLineParser, SaysTheFirstArgumentThatIsWrong) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    bool plain;  // whether the program takes plain arguments
    std::string wrong;
    std::vector<std::string> said;  // what was taken before it
  };
  // Where two complaints are possible, the missing value comes first: a second -C without a
  // directory is told that the directory is missing, not that -C may be given once. A value joined
  // by = belongs to long options that take a value, so "-C=daten" and "--help=x" are both unknown.
  const Case cases[] = {
      {"a value missing at the end",
       {"p", "--name"},
       true,
       "Nach --name fehlt der Name.",
       {"plain p"}},
      {"-C missing its directory", {"-C"}, true, "Nach -C fehlt das Verzeichnis.", {}},
      {"-C with an empty directory", {"-C", ""}, true, "Nach -C fehlt das Verzeichnis.", {}},
      {"-C twice", {"-C", "a", "-C", "a"}, true, "-C ist nur einmal möglich.", {}},
      {"-C twice, the second without its directory",
       {"-C", "a", "-C"},
       true,
       "Nach -C fehlt das Verzeichnis.",
       {}},
      {"a short option takes no joined value",
       {"-Cdaten"},
       true,
       "Unbekannte Option \"-Cdaten\".",
       {}},
      {"nor with =", {"-C=daten"}, true, "Unbekannte Option \"-C=daten\".", {}},
      {"a flag takes no value", {"--help=x"}, true, "Unbekannte Option \"--help=x\".", {}},
      {"a longer name is another option",
       {"--names=x"},
       true,
       "Unbekannte Option \"--names=x\".",
       {}},
      {"without plain arguments, an unknown option",
       {"--verbose"},
       false,
       "Unbekanntes Argument \"--verbose\".",
       {}},
      {"without plain arguments, a plain one", {"p"}, false, "Unbekanntes Argument \"p\".", {}},
      {"without plain arguments, an empty one", {""}, false, "Unbekanntes Argument \"\".", {}},
      {"a value its option refuses", {"--name", "bad"}, true, "Falscher Name.", {}},
      {"joined, too", {"--name=bad"}, true, "Falscher Name.", {}},
      {"a plain argument the program refuses", {"bad"}, true, "Falsches Argument.", {}},
      {"what follows the first wrong one is not read",
       {"--name", "a", "--bogus", "--name", "b", "bad"},
       true,
       "Unbekannte Option \"--bogus\".",
       {"--name a"}},
  };
  for (const Case& c : cases) {
    const Taken taken = Parse(c.arguments, c.plain);
    EXPECT_EQ(taken.wrong, c.wrong) << c.what;
    // Shows how far the parser got: values before the wrong argument have already been handed over
    // and stay taken, so "--name a" remains, while the "b" after "--bogus" never arrives.
    EXPECT_EQ(taken.said, c.said) << c.what;
  }
}

}  // namespace
}  // namespace horalis
