// The scripted backend: a platform for tests and benchmarks that plays a script of keys
// and idle times against a virtual clock. Nothing in it sleeps: Delay and WaitForInput
// only move the virtual clock. When the program asks for a key after the script is used
// up, ScriptEnded is thrown, so a test can stop anywhere and look at the state.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/platform.h"

namespace horalis {

class ScriptEnded : public std::runtime_error {
 public:
  ScriptEnded() : std::runtime_error("the key script is used up") {}
};

// Thrown when the program polls for keys again and again without the virtual clock ever
// moving: a loop that would burn the CPU on a real terminal.
class BusyLoop : public std::logic_error {
 public:
  BusyLoop() : std::logic_error("the program polls the keyboard without waiting") {}
};

class ScriptedPlatform final : public Platform {
 public:
  // The virtual clock starts at this date and time.
  ScriptedPlatform(CalendarDate date, TimeOfDay time);

  // Script steps, played in order. `glyph`: the byte comes from a typed glyph whose byte is
  // also a control code (see LastKeyIsGlyph).
  void AddKey(std::uint8_t byte, bool glyph = false);
  void AddIdle(long milliseconds);               // no key until this much virtual time has passed
  void AddAction(std::function<void()> action);  // runs when the program next waits
  // No key for this many polls of KeyPressed: the next key comes while the program is busy
  // (reading files, printing), which takes no time on the virtual clock.
  void AddBusyPolls(int polls);

  // Called with the length of every Delay before the clock moves on: a test can look at
  // a screen that the program shows only for a while (a notice, an effect).
  void SetDelayObserver(std::function<void(int)> observer) { delayObserver_ = std::move(observer); }
  void SetVideoAdapter(VideoAdapter adapter) { adapter_ = adapter; }
  void SetPrinterReady(bool ready) { printerReady_ = ready; }
  // The printer fails once it has taken this many bytes in all (paper out mid-page).
  void SetPrinterCapacity(std::size_t bytes) { printerCapacity_ = bytes; }
  // Becomes ready after this many failed writes.
  void SetPrinterReadyAfterFailures(int failures) { printerFailuresLeft_ = failures; }
  // EndPrintout fails with this error number (0: it succeeds), as a print command that
  // exits with an error does.
  void SetPrintoutEndError(int error) { printoutEndError_ = error; }
  // What the printer received; a readiness check is recorded as the BEL a device gets.
  const std::string& PrinterBytes() const { return printerBytes_; }
  // The title of each readiness check, in order.
  const std::vector<std::string>& PrinterCheckTitles() const { return printerCheckTitles_; }
  // Where each printout was ended: the number of printer bytes at each EndPrintout.
  const std::vector<std::size_t>& PrintoutEnds() const { return printoutEnds_; }
  int Bells() const { return bells_; }
  long ElapsedMilliseconds() const { return elapsed_; }
  // How often the program has called WaitForInput: how often an idle loop woke up.
  long InputWaits() const { return inputWaits_; }
  bool ScriptUsedUp() const { return steps_.empty(); }

  bool KeyPressed() override;
  std::uint8_t ReadKey() override;
  void WaitForInput(int milliseconds) override;
  CalendarDate Today() override;
  TimeOfDay Now() override;
  void Delay(int milliseconds) override;
  VideoAdapter DetectVideoAdapter() override { return adapter_; }
  void Bell() override { ++bells_; }
  int PrinterReady(std::string_view title) override;
  int PrinterWrite(std::string_view bytes) override;
  int EndPrintout() override;
  std::string PrinterName() const override { return "Drucker"; }

 private:
  struct Idle {
    long until;  // virtual time; set when the step is reached
    long length;
    bool started = false;
  };
  struct BusyPolls {
    int left;
  };
  struct Key {
    std::uint8_t byte;
    bool glyph;
  };
  using Step = std::variant<Key, Idle, std::function<void()>, BusyPolls>;

  // Runs actions and finished idle steps at the front; true when a key is next.
  bool KeyIsNext();
  void Advance(long milliseconds);

  std::deque<Step> steps_;
  CalendarDate startDate_;
  long startMilliseconds_;  // time of day at start, in milliseconds
  long elapsed_ = 0;
  long idlePolls_ = 0;
  long inputWaits_ = 0;
  std::function<void(int)> delayObserver_;
  VideoAdapter adapter_ = VideoAdapter::kVga;
  bool printerReady_ = true;
  std::size_t printerCapacity_ = std::string::npos;
  int printerFailuresLeft_ = 0;
  int printoutEndError_ = 0;
  std::string printerBytes_;
  std::vector<std::string> printerCheckTitles_;
  std::vector<std::size_t> printoutEnds_;
  int bells_ = 0;
};

}  // namespace horalis
