// The printer as the printouts use it: the readiness probe and its dialog, the writes of a
// printout, its end, and the status texts on the screen.
//
// A printer is not a data file: nothing it does ends the program. Before the first byte a
// printer that fails is not ready (the dialog); later a failure stops the printout, which
// says so and returns as after a complete printout.
#pragma once

#include <functional>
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

// The cursor hidden, the printer waited for (WaitForPrinter; nothing more when the user
// gives up), "DRUCKERAUSGABE !", then `print`, which sends a printout with Print and
// PrintLine and ends it with FinishPrintout or StopPrintout. A write or the end that fails
// stops it there: the printout is ended, "Druckausgabe fehlgeschlagen !" and "Weiter mit
// Tastendruck " are shown until a key is pressed, and RunPrintout returns.
void RunPrintout(ScreenState& state, const std::function<void()>& print);

// Sends bytes to the printer, within RunPrintout.
void Print(ScreenState& state, std::string_view bytes);
void PrintLine(ScreenState& state, std::string_view text);

// The printout was stopped (Esc) or has nothing to print: a print command gets what it
// has as one job now, and nothing is judged of it.
void StopPrintout(ScreenState& state);

// After the complete printout: the printout ended (a print command gets it as one job),
// then "Weiter mit Tastendruck ", the status texts removed, a key. Within RunPrintout.
void FinishPrintout(ScreenState& state);

}  // namespace horalis
