/*
 * Turns an IoError on one of the account's own files into a German sentence the program can show
 * before going on. RefusalOf runs the caller's change and lets IsAccountFileFault choose between a
 * message and throwing the error on. The message is built from the file's name and the words Fault
 * picks by errno and by the operation that failed.
 */
#include "account/account_file_fault.h"

#include <cerrno>
#include <string_view>

#include "account/booking_file.h"
#include "account/parameter_history.h"
#include "account/settings_file.h"
#include "common/cp437.h"
#include "common/directory_lock.h"
#include "common/file_journal.h"
#include "common/numbers.h"

namespace horalis {
namespace {

// The operation is told only by its German word; any word but these two counts as writing.
bool IsReading(const IoError& error) {
  return error.Operation() == "Öffnen" || error.Operation() == "Lesen";
}

// What follows the file's name; the faults a user can put right are said in words, every
// other one by its number.
std::string Fault(const IoError& error) {
  const bool reading = IsReading(error);
  switch (error.ErrorNumber()) {
    case ENOENT:
      return " fehlt";
    case EISDIR:
      return " ist ein Verzeichnis";
    case ENXIO:
      return " ist keine normale Datei";
    case ELOOP:
      return " ist ein Link im Kreis";
    case EFBIG:
      return std::string(reading ? " ist zu groß"_cp : " würde zu groß"_cp);
    case EACCES:
    case EPERM:
      if (reading) return " ist ohne Leserecht";
      if (error.Operation() == "Anlegen") return " kann nicht angelegt werden";
      return std::string(" ist schreibgeschützt"_cp);
    case EROFS:
      return std::string(" ist schreibgeschützt"_cp);
    case ENOSPC:
    case EDQUOT:
      return std::string(" paßt nicht auf die Platte"_cp);
    // Error 5 while reading horalis.kto ends up as "Die Datei horalis.kto: Fehler 5 beim Lesen !".
    default:
      return ": Fehler " + FormatInteger(error.ErrorNumber()) +
             (reading ? " beim Lesen" : " beim Schreiben");
  }
}

}  // namespace

bool IsAccountFileFault(const IoError& error) {
  // Tested before the name, so that a committed change ends the program even if it names an
  // account file.
  if (dynamic_cast<const CommittedChangeError*>(&error) != nullptr) return false;
  const std::string& name = error.FileName();
  return name == kParameterHistoryFileName || name == kBookingFileName ||
         name == kSettingsFileName || name == kJournalFileName;
}

// Only the name is converted; Fault's words are in code page 437 already.
std::string AccountFileFaultText(const IoError& error) {
  return "Die Datei " + Utf8ToCp437(error.FileName()) + Fault(error);
}

std::string AccountFileFaultMessage(const IoError& error) {
  return AccountFileFaultText(error) + " !";
}

std::optional<std::string> RefusalOf(const std::function<void()>& change) {
  try {
    change();
  } catch (const DirectoryInUse& locked) {
    return DirectoryInUseMessage(locked.FileName());
  } catch (const IoError& error) {
    // The bare throw passes on the same object, so handlers further out still see its real type.
    if (!IsAccountFileFault(error)) throw;
    return AccountFileFaultMessage(error);
  }
  return std::nullopt;
}

}  // namespace horalis
