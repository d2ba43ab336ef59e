/*
 * Reads a command line from left to right against the flags and options registered beforehand.
 * Each argument is tried as a flag, then as an option with a value, and last as a plain argument.
 * Parse stops at the first error and returns its sentence, but what earlier arguments set stays
 * set.
 */
#include "common/command_line_parser.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

namespace horalis {
namespace {

// The value joined to a long option's name by "=", as in --format=json.
std::optional<std::string> JoinedValue(const std::string& argument, const std::string& name) {
  // The "=" belongs to the comparison, so --formats=x isn't taken for --format. Names with a
  // single dash have no joined form.
  if (!name.starts_with("--") || !argument.starts_with(name + "=")) return std::nullopt;
  return argument.substr(name.size() + 1);
}

bool LooksLikeAnOption(const std::string& argument) {
  // A lone "-" counts as a plain argument.
  return argument.size() > 1 && argument[0] == '-';
}

}  // namespace

CommandLineParser& CommandLineParser::Flag(std::vector<std::string> names, bool& seen) {
  // Only the address of seen is kept, so the caller's variable must still exist when Parse runs.
  flags_.push_back({std::move(names), &seen});
  return *this;
}

CommandLineParser& CommandLineParser::Value(ValueOption option) {
  values_.push_back(std::move(option));
  return *this;
}

CommandLineParser& CommandLineParser::PlainArguments(ArgumentTaker take) {
  plain_ = std::move(take);
  return *this;
}

std::optional<std::string> CommandLineParser::Parse(
    const std::vector<std::string>& arguments) const {
  // The views point into the names held by values_, which stay unchanged during Parse.
  std::set<std::string_view> given;  // the options given once already
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const auto flag = std::find_if(flags_.begin(), flags_.end(), [&](const FlagOption& option) {
      return std::find(option.names.begin(), option.names.end(), argument) != option.names.end();
    });
    if (flag != flags_.end()) {
      *flag->seen = true;
      continue;
    }
    const ValueOption* option = nullptr;
    std::optional<std::string> value;
    for (const ValueOption& candidate : values_) {
      if (argument == candidate.name) {
        option = &candidate;
        // The next argument whatever it is: -C --help names a directory "--help".
        if (i + 1 < arguments.size()) value = arguments[++i];
        break;
      }
      if ((value = JoinedValue(argument, candidate.name))) {
        option = &candidate;
        break;
      }
    }
    if (option != nullptr) {
      if (!value || (option->emptyIsMissing && value->empty())) {
        return "Nach " + option->name + " fehlt " + option->missing + ".";
      }
      // insert reports false when the name is already in the set, which is the second use.
      if (option->onlyOnce && !given.insert(option->name).second) {
        return option->name + " ist nur einmal möglich.";
      }
      if (std::optional<std::string> wrong = option->take(*value)) return wrong;
      continue;
    }
    // A program without plain arguments cannot tell a mistyped option from a stray word.
    if (!plain_) return "Unbekanntes Argument \"" + argument + "\".";
    if (LooksLikeAnOption(argument)) return "Unbekannte Option \"" + argument + "\".";
    if (std::optional<std::string> wrong = plain_(argument)) return wrong;
  }
  return std::nullopt;
}

ValueOption DirectoryOption(std::optional<std::string>& directory) {
  return {.name = "-C",
          .missing = "das Verzeichnis",
          .take = [&directory](const std::string& path) -> std::optional<std::string> {
            directory = path;
            return std::nullopt;
          },
          .emptyIsMissing = true,
          .onlyOnce = true};
}

}  // namespace horalis
