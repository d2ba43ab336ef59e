// The command of horalis-import: the arguments, the password and the input in; the table
// for standard output, the messages and the exit code out. Without --apply nothing is
// written.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "import/import_plan.h"

namespace horalis {

inline constexpr int kImportOk = 0;
// A day refused or left alone, a line not read, a wrong password, no horalis.par.
inline constexpr int kImportRefused = 1;
inline constexpr int kImportUsage = 2;
inline constexpr int kImportInputNotReadable = 3;
inline constexpr int kImportFileError = 4;  // a file of the data directory failed

struct ImportRun {
  int exitCode = kImportOk;
  std::string output;    // for standard output
  std::string messages;  // for standard error
};

// What the password is asked with: the file of --passwort-datei (its path as given, made
// absolute before -C is entered), and whether standard input carries the days, so that the
// password cannot be its first line.
struct PasswordRequest {
  std::optional<std::string> passwordFile;
  bool daysOnStandardInput = false;
};

// The entry, or why there is none.
struct PasswordAnswer {
  std::optional<std::string> password;
  std::string refusal;  // without a password: why, or empty when the entry was cancelled
};
using ImportPasswordAsker = std::function<PasswordAnswer(const PasswordRequest& request)>;

struct ImportEnvironment {
  ImportPasswordAsker password;
  // The input of "-": the bytes of standard input, or nothing when it could not be read.
  std::function<std::optional<std::string>()> standardInput;
};

// The exit code of a plan: 1 when it leaves something undone (a line not read, a day
// refused, a day that differs and is not to be replaced, or, after --apply, a day left
// alone), otherwise 0. `applied` is nothing for a dry run.
int ImportExitCode(const ImportPlan& plan, const std::vector<std::string>& notRead, bool replace,
                   const ImportApplied* applied);

// The arguments without the program name.
ImportRun RunImport(const std::vector<std::string>& arguments,
                    const ImportEnvironment& environment);

}  // namespace horalis
