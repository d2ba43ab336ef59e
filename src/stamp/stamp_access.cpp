/*
 * Takes the directory lock, then checks the parameter file and the password in turn; the first
 * failure returns a refusal, success moves the lock into the result.
 */
#include "stamp/stamp_access.h"

#include <cerrno>

#include "common/file_journal.h"
#include "common/file_services.h"
#include "core/parameter_file.h"
#include "core/password.h"

namespace horalis {

StampResult Refusal(const std::string& message) {
  return {kStampRefused, {}, "horalis: " + message + "\n"};
}

std::variant<StampAccess, StampResult> OpenForStamping(const StampEnvironment& environment) {
  std::optional<DirectoryLock> lock = DirectoryLock::Acquire();
  if (!lock) {
    return Refusal(
        "HORALIS läuft in diesem Verzeichnis; nichts gestempelt. Bitte dort "
        "eintragen oder HORALIS zuerst beenden.");
  }
  // Done under the lock and before the probe and the read, so that both meet the files as the
  // completed change leaves them.
  CompleteInterruptedChange();
  if (ProbeFile(kParameterFileName) == ENOENT) {
    return Refusal(
        "Die Parameterdatei horalis.par ist in diesem Verzeichnis nicht "
        "vorhanden. Bitte HORALIS zuerst einmal starten.");
  }
  const ParameterRecord parameters = ReadParameterFile();
  // Without a password function the entry counts as cancelled; calling an empty std::function
  // would throw.
  const std::optional<std::string> entry =
      environment.password ? environment.password() : std::nullopt;
  if (!entry) return Refusal("Abbruch: kein Passwort eingegeben.");
  const std::string& kept = parameters[ParameterSlot::currentPassword];
  if (!PasswordMatches(*entry, kept)) {
    return Refusal("PASSWORTSCHUTZ AKTIV ! Das Passwort stimmt nicht.");
  }
  return StampAccess{std::move(*lock), kept};
}

}  // namespace horalis
