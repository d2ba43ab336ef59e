// The command line of every program of the data directory: flags like --help, options that
// take a value (-C DIR, --name value, --name=value) and the plain arguments, read in their
// order. What is wrong is said in one sentence without the program's name; each program
// frames it for standard error in its own way.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace horalis {

// Takes a value or a plain argument: nothing when it was taken, otherwise the sentence
// that says what is wrong with it.
using ArgumentTaker = std::function<std::optional<std::string>(const std::string&)>;

// An option with a value. A name with two dashes takes the value also joined by "=".
struct ValueOption {
  std::string name;     // "-C", "--format"
  std::string missing;  // what is missing without the value: "Nach NAME fehlt MISSING."
  ArgumentTaker take;
  bool emptyIsMissing = false;  // "-C $DIR" with a variable that is not set names nothing
  bool onlyOnce = false;        // otherwise the last one holds
};

class CommandLineParser {
 public:
  // `names` are one flag's spellings, like "--help" and "-h"; `seen` is set where one is given.
  CommandLineParser& Flag(std::vector<std::string> names, bool& seen);
  CommandLineParser& Value(ValueOption option);
  // Without this, a plain argument is as wrong as an unknown option.
  CommandLineParser& PlainArguments(ArgumentTaker take);

  // Reads the arguments (without the program's name) up to the first that is wrong: nothing
  // when all were taken, otherwise the sentence for it.
  std::optional<std::string> Parse(const std::vector<std::string>& arguments) const;

 private:
  struct FlagOption {
    std::vector<std::string> names;
    bool* seen;
  };
  std::vector<FlagOption> flags_;
  std::vector<ValueOption> values_;
  ArgumentTaker plain_;
};

// -C VERZEICHNIS, once, into `directory`: the directory both programs work in.
ValueOption DirectoryOption(std::optional<std::string>& directory);

}  // namespace horalis
