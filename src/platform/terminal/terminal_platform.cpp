#include "platform/terminal/terminal_platform.h"

#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/key_decoder.h"
#include "common/locale_characters.h"
#include "platform/program_interrupted.h"
#include "platform/terminal/delay_schedule.h"
#include "platform/terminal/frame_encoder.h"
#include "platform/terminal/input_wait.h"
#include "platform/terminal/local_clock.h"
#include "platform/terminal/signal_watch.h"
#include "platform/terminal/terminal_description.h"
#include "platform/terminal/terminal_display.h"
#include "platform/terminal/terminal_size.h"
#include "platform/terminal/terminal_takeover.h"
#include "platform/terminal/terminfo_keys.h"

namespace horalis {

namespace {

using Clock = std::chrono::steady_clock;

// Bytes taken from the keyboard in one round; a flood of input cannot hold a wait point.
constexpr std::size_t kReadBytes = 4096;

const char* const kTerminalGone = "Das Terminal ist nicht mehr erreichbar.";

void SetUpLocale() {
  std::setlocale(LC_ALL, "");
  // The program reads and writes numbers with a decimal point, whatever the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  // Under the plain C locale only ASCII could be written; terminals today speak UTF-8.
  if (std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") == 0) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
}

std::string SignalName(int signalNumber) {
  switch (signalNumber) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    case SIGQUIT:
      return "SIGQUIT";
    default:
      return std::to_string(signalNumber);
  }
}

// The terminal's type as TERM names it.
std::string TerminalType() {
  const char* type = std::getenv("TERM");
  return type != nullptr ? type : "";
}

}  // namespace

// Everything that lives while the terminal is taken over. Members are built in this order
// and torn down the other way round, so that on every way out the screen is cleared, then
// the terminal's strings and modes are put back, then the signals' handlers.
//
// The keys are read and decoded by our own decoder, which knows more sequences than
// terminfo and never takes an unknown one for Esc and text. The keypad is left in numeric
// mode: there it follows NumLock as on the PC, digits with NumLock on and cursor keys
// without. The decoder reads the application mode as well, for a terminal that is left in
// it.
class TerminalPlatform::Session {
 public:
  explicit Session(Platform& owner) : owner_(owner) {}

  ColourCapability Capability() const { return display_.Capability(); }

  void Bell() { display_.Bell(); }

  // What every wait point does first: end the program if it has to, then show the screen
  // and take the keys that are already there.
  void Prepare() {
    ThrowIfEnding();
    if (signals_.TakeStop()) HandleStop();
    if (signals_.TakeResize()) HandleResize();
    Present();
    TakeDecidedKeys();
  }

  // Waits once, up to the timeout (-1: no limit), and takes what arrived. A key that the
  // decoder still has to decide (a lone ESC) shortens the wait to its deadline.
  void WaitRound(int timeoutMilliseconds) {
    if (redrawPending_) Present();
    if (const auto deadline = decoder_.Deadline()) {
      const int untilDecided = MillisecondsUntil(*deadline);
      if (timeoutMilliseconds < 0 || untilDecided < timeoutMilliseconds)
        timeoutMilliseconds = untilDecided;
    }
    const Readiness readiness =
        WaitForReadable(STDIN_FILENO, signals_.WakeDescriptor(), timeoutMilliseconds);
    if (readiness.wakeup) signals_.DrainWakeups();
    ThrowIfEnding();
    if (readiness.hangup) throw ProgramInterrupted(kTerminalGone, 1);
    if (readiness.input) TakeInput();
    TakeDecidedKeys();
    if (signals_.TakeStop()) HandleStop();
    if (signals_.TakeResize()) HandleResize();
    if (redrawPending_) Present();
  }

  // Rounds of waiting until the deadline, or until a key is there when `untilKey`; at
  // least one round, so that even a wait of zero notices signals and a lost terminal.
  void WaitUntil(Clock::time_point deadline, bool untilKey) {
    do {
      WaitRound(MillisecondsUntil(deadline));
    } while (!(untilKey && !keys_.empty()) && Clock::now() < deadline);
  }

  bool HasKey() const { return !keys_.empty(); }

  // Readable once an ending signal has arrived: the printer's waits give up on it.
  int EndingDescriptor() const { return signals_.EndingDescriptor(); }

  // Ends the program when an ending signal has arrived: ProgramInterrupted.
  void ThrowIfEnding() const {
    const int signalNumber = signals_.EndingSignal();
    if (signalNumber != 0) {
      throw ProgramInterrupted(
          "Das Programm wurde durch das Signal " + SignalName(signalNumber) + " beendet.",
          128 + signalNumber);
    }
  }

  Clock::time_point DelayDeadline(int milliseconds) {
    return delays_.Next(Clock::now(), std::chrono::milliseconds(milliseconds));
  }

  KeyByte TakeKey() {
    const KeyByte key = keys_.front();
    keys_.pop_front();
    return key;
  }

 private:
  static int MillisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, INT_MAX));
  }

  void Present() {
    tooSmall_ = !display_.Present(owner_.Screen(), owner_.CursorColumn(), owner_.CursorRow(),
                                  owner_.GetCursorShape());
    redrawPending_ = false;
  }

  void HandleResize() {
    display_.Resized();
    redrawPending_ = true;
  }

  // Ctrl-Z: the terminal goes back to the shell as it had it, the process stops, and when
  // it runs again (or the stop was dropped because no shell can continue it) the terminal
  // is taken again and the whole screen drawn anew.
  void HandleStop() {
    display_.Leave();
    takeover_.GiveBack();
    signals_.StopProcess();
    takeover_.Take(TerminalSize(STDOUT_FILENO, STDIN_FILENO).second);
    HandleResize();
  }

  // Reads what the keyboard has sent; poll found it readable.
  void TakeInput() {
    char buffer[kReadBytes];
    const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
    if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN))
      throw ProgramInterrupted(kTerminalGone, 1);
    if (count > 0) decoder_.Feed({buffer, static_cast<std::size_t>(count)}, Clock::now());
  }

  // Moves the keys the decoder has decided (a lone ESC once its time is up) to the queue.
  void TakeDecidedKeys() {
    decoder_.Expire(Clock::now());
    while (decoder_.HasKey()) {
      const KeyByte key = decoder_.TakeKey();
      // While the notice is shown the user cannot see what a key would do.
      if (!tooSmall_) keys_.push_back(key);
    }
  }

  Platform& owner_;
  SignalWatch signals_;  // first: a signal while the terminal is taken is noted
  TerminalDescription description_{STDOUT_FILENO};
  TerminalTakeover takeover_{STDIN_FILENO, STDOUT_FILENO, TerminalType(),
                             TerminalSize(STDOUT_FILENO, STDIN_FILENO).second};
  TerminalDisplay display_;
  KeyDecoder decoder_{TerminfoKeySequences(), LocaleCharacterSet()};
  std::deque<KeyByte> keys_;
  DelaySchedule delays_;
  bool tooSmall_ = false;
  bool redrawPending_ = false;
};

TerminalPlatform::TerminalPlatform(std::string printer) : printer_(std::move(printer)) {
  SetUpLocale();
  session_ = std::make_unique<Session>(*this);
  printer_.SetInterrupt(session_->EndingDescriptor());
}

TerminalPlatform::~TerminalPlatform() {
  Restore();
}

void TerminalPlatform::Restore() {
  if (session_) {
    // A printout still open (the program ends in its middle) ends while an ending signal
    // can still cut its wait short.
    printer_.EndPrintout();
    printer_.SetInterrupt(-1);
  }
  session_.reset();
}

TerminalPlatform::Session& TerminalPlatform::Active() {
  if (!session_) throw std::logic_error("the terminal has already been restored");
  return *session_;
}

bool TerminalPlatform::KeyPressed() {
  Session& session = Active();
  session.Prepare();
  if (!session.HasKey()) session.WaitRound(0);
  return session.HasKey();
}

std::uint8_t TerminalPlatform::ReadKey() {
  Session& session = Active();
  session.Prepare();
  while (!session.HasKey())
    session.WaitRound(-1);
  const KeyByte key = session.TakeKey();
  SetLastKeyIsGlyph(key.glyph);
  return key.byte;
}

void TerminalPlatform::WaitForInput(int milliseconds) {
  Session& session = Active();
  session.Prepare();
  if (session.HasKey()) return;
  session.WaitUntil(Clock::now() + std::chrono::milliseconds(milliseconds), true);
}

void TerminalPlatform::Delay(int milliseconds) {
  Session& session = Active();
  // The deadline comes first: the drawing that Prepare does is part of the delay.
  const Clock::time_point deadline = session.DelayDeadline(milliseconds);
  session.Prepare();
  session.WaitUntil(deadline, false);
}

CalendarDate TerminalPlatform::Today() {
  return CurrentLocalDateTime().date;
}

TimeOfDay TerminalPlatform::Now() {
  return CurrentLocalDateTime().time;
}

VideoAdapter TerminalPlatform::DetectVideoAdapter() {
  return Active().Capability() == ColourCapability::kMonochrome ? VideoAdapter::kHercules
                                                                : VideoAdapter::kVga;
}

void TerminalPlatform::Bell() {
  if (session_) session_->Bell();
}

// The printer's waits are wait points too: an ending signal ends the program from them.
// A run still open then is ended by Restore().
int TerminalPlatform::PrinterReady(std::string_view title) {
  const int error = printer_.Ready(title);
  Active().ThrowIfEnding();
  return error;
}

int TerminalPlatform::PrinterWrite(std::string_view bytes) {
  const int error = printer_.Write(bytes);
  Active().ThrowIfEnding();
  return error;
}

int TerminalPlatform::EndPrintout() {
  const int error = printer_.EndPrintout();
  Active().ThrowIfEnding();
  return error;
}

}  // namespace horalis
