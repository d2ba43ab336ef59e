/*
 * Runs one import from its arguments to its exit code. RunImport parses the arguments, reads the
 * whole input while the caller's directory is still current, turns it into days and only then
 * enters the data directory. There Import completes an interrupted change, checks the password,
 * plans the days and, with --apply, writes them. Refusals on the way come back as an ImportRun,
 * and an IoError is turned into one; once a plan exists, ImportExitCode decides between 0 and 1.
 */
#include "import/import_command.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "common/directory_lock.h"
#include "common/enter_directory.h"
#include "common/file_journal.h"
#include "common/file_services.h"
#include "common/io_error.h"
#include "core/parameter_file.h"
#include "core/password.h"
#include "import/import_command_line.h"
#include "import/import_formats.h"
#include "import/import_plan.h"
#include "import/import_report.h"

namespace horalis {
namespace {

constexpr std::string_view kName = "horalis-import";

// Leaves output empty and adds the program name and the line end itself, so callers pass the bare
// sentence.
ImportRun Failure(int exitCode, const std::string& message) {
  ImportRun run;
  run.exitCode = exitCode;
  run.messages = std::string(kName) + ": " + message + "\n";
  return run;
}

ImportRun WrongCall(const std::string& message) {
  ImportRun run = Failure(kImportUsage, message);
  run.messages += "Hilfe mit: horalis-import --help\n";
  return run;
}

// The bytes of the input file, or the sentence why it cannot be read.
std::optional<std::string> ReadInputFile(const std::string& path, std::string& why) {
  std::ifstream file(path, std::ios::binary);
  // Taken straight after the open, before another library call can overwrite errno.
  const int openError = errno;
  if (!file) {
    why = "Die Datei " + path + " ist nicht lesbar (" + std::strerror(openError) + ").";
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  // An empty file sets failbit on bytes, not on file, so it yields an empty text and no refusal; a
  // directory can open without error on Linux and needs its own test.
  if (file.bad() || std::filesystem::is_directory(path)) {
    why = "Die Datei " + path + " ist nicht lesbar.";
    return std::nullopt;
  }
  return bytes.str();
}

ImportInput ReadInput(const ImportOptions& options, std::string_view text) {
  const ImportFormat format =
      options.format == ImportFormat::kGuess ? GuessImportFormat(text) : options.format;
  if (format == ImportFormat::kTimewarrior) return ReadTimewarriorImport(text, options.tagStatus);
  return ReadCsvImport(text);
}

ImportRun Import(const ImportOptions& options, const ImportInput& input,
                 const ImportEnvironment& environment) {
  // A change of the parameters that a crash interrupted is completed first, under the
  // directory's lock, as horalis-export does it.
  if (JournalIsThere()) {
    // Held for this block alone, so the directory is not locked while the password is being typed.
    const std::optional<DirectoryLock> lock = DirectoryLock::Acquire();
    if (!lock) {
      return Failure(kImportRefused,
                     "HORALIS ändert in diesem Verzeichnis gerade die Parameter. Bitte gleich "
                     "noch einmal aufrufen.");
    }
    CompleteInterruptedChange();
  }
  // Only ENOENT counts as a missing file; any other result goes on to ReadParameterFile.
  if (ProbeFile(kParameterFileName) == ENOENT) {
    return Failure(kImportRefused,
                   "Die Parameterdatei horalis.par ist in diesem Verzeichnis nicht vorhanden. "
                   "Bitte HORALIS zuerst einmal starten.");
  }
  const ParameterRecord parameters = ReadParameterFile();
  const PasswordAnswer answer = environment.password({options.passwordFile, options.input == "-"});
  if (!answer.password) {
    return Failure(kImportRefused,
                   answer.refusal.empty() ? "Abbruch: kein Passwort eingegeben." : answer.refusal);
  }
  // Must come before the plan, whose table quotes stored days. The typed password serves only this
  // comparison, since PlanImport takes its own from parameters.
  if (!PasswordMatches(*answer.password, parameters[ParameterSlot::currentPassword])) {
    return Failure(kImportRefused, "PASSWORTSCHUTZ AKTIV ! Das Passwort stimmt nicht.");
  }
  const ImportPlan plan = PlanImport(input, parameters);
  ImportRun run;
  run.output = FormatImportPlan(plan, input.notRead);
  if (!options.apply) {
    run.output += "Probelauf: nichts geschrieben (schreiben mit --apply).\n";
    run.exitCode = ImportExitCode(plan, input.notRead, options.replace, nullptr);
    return run;
  }
  // Plans again under the lock, so its counts can differ from the table already in run.output when
  // a day was saved in between.
  const ImportApplied applied = ApplyImport(plan, parameters, options.replace);
  run.output += FormatImportApplied(applied);
  run.exitCode = ImportExitCode(plan, input.notRead, options.replace, &applied);
  return run;
}

}  // namespace

// Judges the plan made before the lock, while applied adds what was found under it: a day planned
// kNew but saved with other values meanwhile gives daysLeftAlone 1 without --replace, hence
// kImportRefused. An unread line gives 1 even when the days themselves were written.
int ImportExitCode(const ImportPlan& plan, const std::vector<std::string>& notRead, bool replace,
                   const ImportApplied* applied) {
  if (!notRead.empty()) return kImportRefused;
  if (applied != nullptr && applied->daysLeftAlone > 0) return kImportRefused;
  for (const PlannedDay& planned : plan.days) {
    if (planned.outcome == ImportOutcome::kError) return kImportRefused;
    if (planned.outcome == ImportOutcome::kDifferent && !replace) return kImportRefused;
  }
  return kImportOk;
}

ImportRun RunImport(const std::vector<std::string>& arguments,
                    const ImportEnvironment& environment) {
  ImportOptions options;
  if (const std::optional<std::string> wrong = ParseImportOptions(arguments, options)) {
    return WrongCall(*wrong);
  }
  ImportRun run;
  if (options.help) {
    run.output = ImportHelp();
    return run;
  }
  if (options.version) {
    run.output = ImportVersion();
    return run;
  }
  // The input and the password file are named from where the program was called.
  std::optional<std::string> text;
  std::string why;
  if (options.input == "-") {
    text = environment.standardInput();
    if (!text) why = "Die Standardeingabe ist nicht lesbar.";
  } else {
    text = ReadInputFile(options.input, why);
  }
  if (!text) return Failure(kImportInputNotReadable, why);
  if (options.passwordFile) {
    // After EnterDirectory a relative path would be looked up in the data directory: geheim.txt,
    // called from /tmp with -C /daten, becomes /tmp/geheim.txt here.
    options.passwordFile = std::filesystem::absolute(*options.passwordFile).string();
  }
  const ImportInput input = ReadInput(options, *text);
  if (options.directory) {
    if (const std::optional<std::string> wrong = EnterDirectory(*options.directory)) {
      return Failure(kImportUsage, *wrong);
    }
  }
  try {
    return Import(options, input, environment);
  } catch (const IoError& error) {
    // run is still the empty one from above, so a table already formatted inside Import is not
    // part of the result.
    run.exitCode = kImportFileError;
    run.messages = IoErrorReport(error, kName) + "\n";
    return run;
  }
}

}  // namespace horalis
