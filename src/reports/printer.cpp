#include "reports/printer.h"

#include <string>

#include "common/io_error.h"
#include "common/keys.h"
#include "reports/report_screen.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "screen/typed_keys.h"

namespace horalis {

bool PrinterReady(ScreenState& state) {
  return state.platform.PrinterWrite("\a") == 0;
}

bool WaitForPrinter(ScreenState& state) {
  do {
    if (!PrinterReady(state)) {
      WriteAt(state, 20, 12, "     Drucker nicht bereit !");
      WriteAt(state, 20, 14, " <ESC>      Ende");
      WriteAt(state, 20, 15, "<Enter>     Drucker in Ordnung");
      state.lastKey = state.platform.ReadKey();
      if (IsControlKey(state, state.lastKey, kEsc)) return false;
      // A function or cursor key counts once; its second code is taken with it.
      if (state.lastKey == 0) state.lastKey = state.platform.ReadKey();
    }
  } while (!PrinterReady(state));
  return true;
}

void ShowPrinting(ScreenState& state) {
  WriteAt(state, 20, 10, "DRUCKERAUSGABE !");
  SetAttributeRun(state, 20, 10, 18, kAttrAlert);
}

void Print(ScreenState& state, std::string_view bytes) {
  if (const int error = state.platform.PrinterWrite(bytes); error != 0) {
    throw IoError("Drucken", state.platform.PrinterName(), error);
  }
}

void PrintLine(ScreenState& state, std::string_view text) {
  Print(state, std::string(text) + "\r\n");
}

void EndPrintout(ScreenState& state) {
  if (const int error = state.platform.EndPrintout(); error != 0) {
    throw IoError("Drucken", state.platform.PrinterName(), error);
  }
}

void FinishPrintout(ScreenState& state) {
  // The job goes to the printer before the program waits for the user.
  EndPrintout(state);
  WriteAt(state, 2, 24, "Weiter mit Tastendruck ");
  SetMaskColours(state);
  WriteAt(state, 20, 10, std::string(21, ' '));
  WriteAt(state, 20, 12, std::string(27, ' '));
  WriteAt(state, 20, 14, std::string(16, ' '));
  WriteAt(state, 20, 15, std::string(30, ' '));
  WaitForAnswerKey(state);
}

}  // namespace horalis
