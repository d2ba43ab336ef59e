// status: today's arrival, the hours so far, when the target is reached, and the account.
// It only reads: no lock, no password asked (see StampStatus), no file written.
#include <cerrno>

#include "common/file_journal.h"
#include "common/file_services.h"
#include "core/parameter_file.h"
#include "stamp/stamp_command.h"
#include "stamp/status_facts.h"
#include "stamp/status_json.h"
#include "stamp/status_text.h"

namespace horalis {
namespace {

StampResult Refused(const std::string& message) {
  return {kStampRefused, {}, "horalis: " + message + "\n"};
}

}  // namespace

// A status bar asks every few seconds and cannot type a password, so status asks none: it
// shows the days stored under the password of horalis.par, as the program at its start
// checks the typed one against it. Whoever can read horalis.par can read the month files
// too; status tells nothing the files do not.
StampResult StampStatus(const StampRequest& request, const StampEnvironment& environment) {
  const CalendarDate day = request.day.value_or(environment.today);
  if (day > environment.today) {
    return Refused("Der " + GermanText(day) +
                   " liegt nach heute; status zeigt einen Tag bis heute.");
  }
  // A change of the parameter file and its history that a crash interrupted is completed
  // by the next writer; until then the files are not read.
  if (JournalIsThere()) {
    return Refused(
        "HORALIS ändert in diesem Verzeichnis gerade die Parameter. Bitte gleich noch einmal "
        "aufrufen.");
  }
  if (ProbeFile(kParameterFileName) == ENOENT) {
    return Refused(
        "Die Parameterdatei horalis.par ist in diesem Verzeichnis nicht vorhanden. Bitte im "
        "Verzeichnis der Daten aufrufen.");
  }
  const ParameterRecord parameters = ReadParameterFile();
  const StatusFacts facts =
      CollectStatusFacts(day, environment.today, environment.now, parameters, request.status);
  StampResult result;
  result.output = request.json ? StatusJson(facts) : StatusParagraph(facts);
  for (const std::string& line : facts.notRead)
    result.messages += "horalis: " + line + "\n";
  return result;
}

}  // namespace horalis
