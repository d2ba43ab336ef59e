// A fault of one of the account's own files (horalis.hst, horalis.kto, horalis.cfg, and the
// journal horalis.jnl that changes the history together with the parameter file): the
// program names it and goes on, as it does for a month file it cannot read, where a fault
// of the parameter file, the last-times file or a month file being written ends it. A
// failure after a change was committed (CommittedChangeError) always ends the program.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/io_error.h"

namespace horalis {

// Whether the program may name `error` and go on: it names one of the account's files or
// the journal, and is no CommittedChangeError (before the commit a change of several files
// has changed nothing).
bool IsAccountFileFault(const IoError& error);

// The fault as a message line says it (code page 437, at most 50 characters, the width of
// the main mask's message): "Die Datei horalis.kto ist ein Verzeichnis !"
std::string AccountFileFaultMessage(const IoError& error);
// The same without the " !", for a sentence that goes on.
std::string AccountFileFaultText(const IoError& error);

// Runs what reads or changes the account's files; nothing when it ran through, otherwise
// the message that refuses it: a directory locked by another HORALIS, or a fault of an
// account file. Every other IoError (a CommittedChangeError, one naming another file) is
// thrown on and ends the program.
std::optional<std::string> RefusalOf(const std::function<void()>& change);

}  // namespace horalis
