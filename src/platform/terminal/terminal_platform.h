// The platform on a real Linux terminal, described by terminfo. The 80 x 25 text screen is
// drawn at the top left of the terminal, every byte as its code page 437 glyph; keys come
// in as DOS key bytes. The program sits in poll() whenever it waits.
//
// A terminating signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT) or a terminal that goes away
// ends the program at its next wait point with ProgramInterrupted. The printer's writes and
// the end of a printout are wait points as well: a signal cuts their waits short. Let it propagate
// out of the scope of the TerminalPlatform, so that the terminal is restored before the handler
// prints the reason.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/chosen_printer.h"
#include "platform/platform.h"
#include "platform/printer_channel.h"

namespace horalis {

class TerminalPlatform final : public Platform {
 public:
  // Takes over the terminal; throws std::runtime_error when its description is missing or
  // cannot draw the screen.
  // Only one TerminalPlatform can exist at a time. The printer is `printer`, a device, file
  // or command as ChosenPrinter gives it; a device or file is opened now.
  explicit TerminalPlatform(std::string printer);
  // Restores the terminal.
  ~TerminalPlatform() override;

  // Gives the terminal back as it was (screen cleared, cursor style, strings and modes
  // reset, signal handlers put back). Calling it again does nothing; the wait points must not be
  // used after it.
  void Restore();

  bool KeyPressed() override;
  std::uint8_t ReadKey() override;
  void WaitForInput(int milliseconds) override;
  CalendarDate Today() override;
  TimeOfDay Now() override;
  void Delay(int milliseconds) override;
  VideoAdapter DetectVideoAdapter() override;
  void Bell() override;
  int PrinterReady(std::string_view title) override;
  int PrinterWrite(std::string_view bytes) override;
  int EndPrintout() override;
  std::string PrinterName() const override { return printer_.Name(); }

 private:
  class Session;
  Session& Active();

  PrinterChannel printer_;
  std::unique_ptr<Session> session_;
};

}  // namespace horalis
