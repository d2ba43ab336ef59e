#include "platform/terminal/terminal_platform.h"

#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <string>

#include "platform/program_interrupted.h"
#include "platform/terminal/curses_display.h"
#include "platform/terminal/delay_schedule.h"
#include "platform/terminal/input_wait.h"
#include "platform/terminal/key_decoding.h"
#include "platform/terminal/local_clock.h"
#include "platform/terminal/signal_watch.h"

namespace horalis {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEscapeDelayMilliseconds = 25;
// Reads in a row that find the input readable and get nothing from it: the terminal is
// gone even where the input cannot count its bytes. Garbage bytes that curses swallows
// can cause a few such reads, never this many.
constexpr int kEmptyReadLimit = 16;
// Bounds one round of reading, so that a flood of input cannot hold a wait point forever.
constexpr int kReadsPerRound = 256;

const char* const kTerminalGone = "Das Terminal ist nicht mehr erreichbar.";

void SetUpLocale() {
  std::setlocale(LC_ALL, "");
  // The program reads and writes numbers with a decimal point, whatever the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  // Under the plain C locale curses could show ASCII only; terminals today speak UTF-8.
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

// Curses on the terminal of standard input and output, set up for reading single keys
// without echo. Reads never block: the waiting is done in poll().
class CursesScreen {
 public:
  CursesScreen() : screen_(newterm(nullptr, stdout, stdin)) {
    if (screen_ == nullptr) ThrowUnusable();
    set_term(screen_);
    // Without cursor addressing the screen cannot be drawn at all.
    const char* cursorAddress = tigetstr("cup");
    if (cursorAddress == nullptr || reinterpret_cast<std::intptr_t>(cursorAddress) == -1) {
      endwin();
      delscreen(screen_);
      ThrowUnusable();
    }
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    set_escdelay(kEscapeDelayMilliseconds);
    // Curses clears the terminal once and flushes what it had; from here on the display
    // draws in its own bytes and curses' own screen stays untouched, so that reading a
    // key never makes curses draw.
    refresh();
  }
  ~CursesScreen() {
    endwin();
    delscreen(screen_);
  }
  CursesScreen(const CursesScreen&) = delete;
  CursesScreen& operator=(const CursesScreen&) = delete;

 private:
  [[noreturn]] static void ThrowUnusable() {
    const char* type = std::getenv("TERM");
    throw std::runtime_error(std::string("Das Terminal \"") + (type ? type : "") +
                             "\" kann nicht benutzt werden.");
  }

  SCREEN* screen_;
};

}  // namespace

// Everything that lives while the terminal is taken over. Members are built in this order
// and torn down the other way round.
class TerminalPlatform::Session {
 public:
  explicit Session(Platform& owner) : owner_(owner) {}

  ColourCapability Capability() const { return display_.Capability(); }

  // What every wait point does first: end the program if it has to, then show the screen
  // and take the keys that are already there.
  void Prepare() {
    ThrowIfEnding();
    if (signals_.TakeResize()) HandleResize();
    Present();
    TakeInput(false);
  }

  // Waits once, up to the timeout, and takes what arrived.
  void WaitRound(int timeoutMilliseconds) {
    if (redrawPending_) Present();
    const Readiness readiness =
        WaitForReadable(STDIN_FILENO, signals_.WakeDescriptor(), timeoutMilliseconds);
    if (readiness.wakeup) signals_.DrainWakeups();
    ThrowIfEnding();
    if (readiness.hangup) throw ProgramInterrupted(kTerminalGone, 1);
    if (readiness.input) TakeInput(true);
    if (signals_.TakeResize()) HandleResize();
    if (redrawPending_) Present();
  }

  // Rounds of waiting until the deadline, or until a key is there when `untilKey`; at
  // least one round, so that even a wait of zero notices signals and a lost terminal.
  void WaitUntil(Clock::time_point deadline, bool untilKey) {
    do {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      WaitRound(static_cast<int>(std::clamp<long long>(left.count(), 0, INT_MAX)));
    } while (!(untilKey && !keys_.empty()) && Clock::now() < deadline);
  }

  bool HasKey() const { return !keys_.empty(); }

  Clock::time_point DelayDeadline(int milliseconds) {
    return delays_.Next(Clock::now(), std::chrono::milliseconds(milliseconds));
  }

  std::uint8_t TakeKey() {
    const std::uint8_t byte = keys_.front();
    keys_.pop_front();
    return byte;
  }

 private:
  void ThrowIfEnding() const {
    const int signalNumber = signals_.EndingSignal();
    if (signalNumber != 0) {
      throw ProgramInterrupted(
          "Das Programm wurde durch das Signal " + SignalName(signalNumber) + " beendet.",
          128 + signalNumber);
    }
  }

  void Present() {
    tooSmall_ = !display_.Present(owner_.Screen(), owner_.CursorColumn(), owner_.CursorRow(),
                                  owner_.GetCursorShape());
    redrawPending_ = false;
  }

  // Curses is not told: resizing its screen would make it redraw that screen over ours.
  void HandleResize() {
    display_.Resized();
    redrawPending_ = true;
  }

  // Reads what curses has. `afterWake`: poll found the input readable, so getting nothing
  // at all counts towards a lost terminal.
  void TakeInput(bool afterWake) {
    int results = 0;
    for (; results < kReadsPerRound; ++results) {
      std::wint_t value = 0;
      const int status = wget_wch(stdscr, &value);
      if (status == ERR) break;
      if (status == KEY_CODE_YES && value == static_cast<std::wint_t>(KEY_RESIZE)) {
        HandleResize();
        continue;
      }
      // While the notice is shown the user cannot see what a key would do.
      if (tooSmall_) continue;
      for (const std::uint8_t byte : DosKeyBytes(status, value))
        keys_.push_back(byte);
    }
    if (!afterWake) return;
    if (results > 0) {
      emptyReads_ = 0;
    } else if (++emptyReads_ >= kEmptyReadLimit) {
      throw ProgramInterrupted(kTerminalGone, 1);
    }
  }

  Platform& owner_;
  SignalWatch signals_;  // before curses, which then leaves these signals to it
  CursesScreen curses_;
  CursesDisplay display_;
  std::deque<std::uint8_t> keys_;
  DelaySchedule delays_;
  bool tooSmall_ = false;
  bool redrawPending_ = false;
  int emptyReads_ = 0;
};

TerminalPlatform::TerminalPlatform(std::string printerPath) : printer_(std::move(printerPath)) {
  SetUpLocale();
  session_ = std::make_unique<Session>(*this);
}

TerminalPlatform::~TerminalPlatform() {
  Restore();
}

void TerminalPlatform::Restore() {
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
  return session.TakeKey();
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

Date TerminalPlatform::Today() {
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
  if (session_) beep();
}

int TerminalPlatform::PrinterWrite(std::string_view bytes) {
  return printer_.Write(bytes);
}

}  // namespace horalis
