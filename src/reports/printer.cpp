#include "reports/printer.h"

#include <exception>
#include <string>

#include "reports/report_screen.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "screen/typed_keys.h"

namespace horalis {
namespace {

// A printer write or the end of the printout failed: the printout stops where it is.
class PrintoutFailed : public std::exception {};

// The status texts removed, then `message` at the status, and a key.
void ShowEnd(ScreenState& state, std::string_view message) {
  WriteAt(state, 2, 24, "Weiter mit Tastendruck ");
  SetMaskColours(state);
  WriteAt(state, 20, 10, std::string(21, ' '));
  WriteAt(state, 20, 12, std::string(27, ' '));
  WriteAt(state, 20, 14, std::string(16, ' '));
  WriteAt(state, 20, 15, std::string(30, ' '));
  // A failure blinks as the status did, so that it is not taken for the end of a printout.
  if (!message.empty()) {
    WriteAt(state, 20, 10, message);
    SetAttributeRun(state, 20, 10, static_cast<int>(message.size()), kAttrAlert);
  }
  WaitForAnswerKey(state);
}

}  // namespace

bool PrinterReady(ScreenState& state, std::string_view title) {
  return state.platform.PrinterReady(title) == 0;
}

PrinterWait WaitForPrinter(ScreenState& state, std::string_view title) {
  PrinterWait wait;
  do {
    if (!PrinterReady(state, title)) {
      WriteAt(state, 20, 12, "     Drucker nicht bereit !");
      WriteAt(state, 20, 14, " <ESC>      Ende");
      WriteAt(state, 20, 15, "<Enter>     Drucker in Ordnung");
      // A function or cursor key counts once; its second code is taken with it.
      wait.lastKey = ReadKeyPress(state.platform);
      if (wait.lastKey->IsControl(kEsc)) return wait;
    }
  } while (!PrinterReady(state, title));
  wait.ready = true;
  return wait;
}

void ShowPrinting(ScreenState& state) {
  WriteAt(state, 20, 10, "DRUCKERAUSGABE !");
  SetAttributeRun(state, 20, 10, 18, kAttrAlert);
}

std::optional<KeyPress> RunPrintout(ScreenState& state, std::string_view title,
                                    const std::function<void()>& print) {
  SetCursorVisible(state, false);
  const PrinterWait wait = WaitForPrinter(state, title);
  if (!wait.ready) return wait.lastKey;
  ShowPrinting(state);
  try {
    print();
  } catch (const PrintoutFailed&) {
    ShowEnd(state, "Druckausgabe fehlgeschlagen !");
  }
  return wait.lastKey;
}

void Print(ScreenState& state, std::string_view bytes) {
  if (state.platform.PrinterWrite(bytes) != 0) {
    // Whatever the printer made of the part it has, the printout has failed.
    StopPrintout(state);
    throw PrintoutFailed();
  }
}

void PrintLine(ScreenState& state, std::string_view text) {
  Print(state, std::string(text) + "\r\n");
}

void StopPrintout(ScreenState& state) {
  state.platform.EndPrintout();
}

void FinishPrintout(ScreenState& state) {
  // The job goes to the printer before the program waits for the user.
  if (state.platform.EndPrintout() != 0) throw PrintoutFailed();
  ShowEnd(state, "");
}

}  // namespace horalis
