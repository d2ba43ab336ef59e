// The printer as the printouts use it: the readiness probe and its dialog, checked writes,
// and the status texts on the screen.
#pragma once

#include <string_view>

#include "screen/screen_state.h"

namespace horalis {

// Sends one BEL; true when the printer took it.
bool PrinterReady(ScreenState& state);

// "Drucker nicht bereit !" until the printer is ready; false when the user gave up with
// Esc. A printer ready at once receives two BEL characters.
bool WaitForPrinter(ScreenState& state);

// "DRUCKERAUSGABE !", blinking, while the printout runs.
void ShowPrinting(ScreenState& state);

// Sends bytes to the printer; a failure ends the program with the I/O error report.
void Print(ScreenState& state, std::string_view bytes);
void PrintLine(ScreenState& state, std::string_view text);

// The printout is complete or was stopped: a print command gets it as one job now. A
// failure ends the program with the I/O error report.
void EndPrintout(ScreenState& state);

// After the complete printout: the printout ended, then "Weiter mit Tastendruck ", the
// status texts removed, a key.
void FinishPrintout(ScreenState& state);

}  // namespace horalis
