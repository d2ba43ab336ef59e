// The printer as the printouts use it: the readiness probe and its dialog, the writes of a
// printout, its end, and the status texts on the screen.
//
// A printer is not a data file: nothing it does ends the program. Before the first byte a
// printer that fails is not ready (the dialog); later a failure stops the printout, which
// says so and returns as after a complete printout.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "common/keys.h"
#include "screen/screen_state.h"

namespace horalis {

// The platform's readiness check before the printout called `title` (UTF-8, the print
// system's name of the job); true when the printer is ready.
bool PrinterReady(ScreenState& state, std::string_view title);

// How the wait for the printer ended: ready, or given up with Esc; and the last key the
// dialog read, if it was shown.
struct PrinterWait {
  bool ready = false;
  std::optional<KeyPress> lastKey;
};

// "Drucker nicht bereit !" until the printer is ready or the user gives up with Esc. A
// device or file ready at once receives two BEL characters; a print command none.
PrinterWait WaitForPrinter(ScreenState& state, std::string_view title);

// "DRUCKERAUSGABE !", blinking, while the printout runs.
void ShowPrinting(ScreenState& state);

// The printout called `title` (UTF-8, such as "Stundenübersicht 03.1995"), which a print
// command finds in HORALIS_PRINT_TITLE. The cursor hidden, the printer waited for
// (WaitForPrinter; nothing more when the user gives up), "DRUCKERAUSGABE !", then `print`,
// which sends a printout with Print and PrintLine and ends it with FinishPrintout or
// StopPrintout. A write or the end that fails stops it there: the printout is ended,
// "Druckausgabe fehlgeschlagen !" and "Weiter mit Tastendruck " are shown until a key is
// pressed, and RunPrintout returns. It returns the last key the printer dialog read, if it
// read one: the main mask acts on it.
std::optional<KeyPress> RunPrintout(ScreenState& state, std::string_view title,
                                    const std::function<void()>& print);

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
