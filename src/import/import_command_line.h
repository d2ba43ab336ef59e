// The command line of horalis-import: the input, its format, --apply and --replace, the
// tags' statuses, the password file, the directory, the help and the version. Only read
// here; the import's command acts on it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace horalis {

enum class ImportFormat {
  kGuess,  // a JSON array is a Timewarrior export, anything else CSV
  kCsv,
  kTimewarrior,
};

struct ImportOptions {
  ImportFormat format = ImportFormat::kGuess;
  std::string input;  // the file to read, "-" for standard input
  bool apply = false;
  bool replace = false;
  std::map<std::string, std::string> tagStatus;  // --tag-status TAG=X
  std::optional<std::string> passwordFile;       // --passwort-datei
  std::optional<std::string> directory;          // -C
  bool help = false;
  bool version = false;
};

// Reads the arguments (without the program name) into `options`: nothing when they are
// right, otherwise the one sentence that says what is wrong, without the program's name.
// The input is needed unless --help or --version is given.
std::optional<std::string> ParseImportOptions(const std::vector<std::string>& arguments,
                                              ImportOptions& options);

// The format of `text` when --format does not name one: a JSON array (after a byte-order
// mark and white space) is a Timewarrior export, anything else CSV.
ImportFormat GuessImportFormat(std::string_view text);

// The answers to --help and --version.
std::string ImportHelp();
std::string ImportVersion();

}  // namespace horalis
