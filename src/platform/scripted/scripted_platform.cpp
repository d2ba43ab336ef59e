/*
 * Plays a queue of keys, pauses, busy stretches and actions to the program on a virtual clock, and
 * collects printer output in memory. Keyboard calls take steps from the front of the queue, and
 * waits move the clock instead of sleeping. Date and time are worked out from the start moment
 * plus the elapsed milliseconds.
 */
#include "platform/scripted/scripted_platform.h"

#include <algorithm>
#include <cerrno>

namespace horalis {
namespace {

constexpr long kMillisecondsPerDay = 24L * 60 * 60 * 1000;
// Polls without any virtual time passing before the loop counts as busy.
constexpr long kBusyPollLimit = 100000;

}  // namespace

// 01:02:03.04 becomes 3723040 ms after midnight.
ScriptedPlatform::ScriptedPlatform(CalendarDate date, TimeOfDay time)
    : startDate_(date),
      startMilliseconds_(((time.hours * 60L + time.minutes) * 60 + time.seconds) * 1000 +
                         time.hundredths * 10L) {}

void ScriptedPlatform::AddKey(std::uint8_t byte, bool glyph) {
  steps_.emplace_back(Key{byte, glyph});
}

void ScriptedPlatform::AddIdle(long milliseconds) {
  steps_.emplace_back(Idle{0, milliseconds});
}

void ScriptedPlatform::AddBusyPolls(int polls) {
  steps_.emplace_back(BusyPolls{polls});
}

void ScriptedPlatform::AddAction(std::function<void()> action) {
  steps_.emplace_back(std::move(action));
}

// On false the front step is a started idle that has not run out; ReadKey and WaitForInput rely on
// this when they take the front as Idle. An empty queue throws.
bool ScriptedPlatform::KeyIsNext() {
  while (!steps_.empty()) {
    Step& step = steps_.front();
    if (std::holds_alternative<Key>(step)) return true;
    if (auto* action = std::get_if<std::function<void()>>(&step)) {
      // Moved out and popped first, so that an action that adds steps or asks for keys does not
      // meet itself again.
      auto run = std::move(*action);
      steps_.pop_front();
      run();
      continue;
    }
    if (std::holds_alternative<BusyPolls>(step)) {
      steps_.pop_front();  // the program waits for a key: its busy time is over
      continue;
    }
    auto& idle = std::get<Idle>(step);
    if (!idle.started) {
      // An idle of 200 ms first reached at 500 ends at 700; time passed earlier does not count.
      idle.started = true;
      idle.until = elapsed_ + idle.length;
    }
    if (elapsed_ < idle.until) return false;
    steps_.pop_front();
  }
  throw ScriptEnded();
}

void ScriptedPlatform::Advance(long milliseconds) {
  // A wait of zero keeps the count, so a loop that only makes such waits still reaches the limit.
  if (milliseconds > 0) idlePolls_ = 0;
  elapsed_ += milliseconds;
}

bool ScriptedPlatform::KeyPressed() {
  if (!steps_.empty()) {
    if (auto* busy = std::get_if<BusyPolls>(&steps_.front())) {
      // With 2 left, two calls return false and the third looks at the next step.
      if (busy->left-- > 0) return false;
      steps_.pop_front();
    }
  }
  if (KeyIsNext()) return true;
  if (++idlePolls_ > kBusyPollLimit) throw BusyLoop();
  return false;
}

std::uint8_t ScriptedPlatform::ReadKey() {
  while (!KeyIsNext()) {
    // Waiting for the key: the clock runs to the end of the idle step.
    Advance(std::get<Idle>(steps_.front()).until - elapsed_);
  }
  const Key key = std::get<Key>(steps_.front());
  steps_.pop_front();
  idlePolls_ = 0;
  SetLastKeyIsGlyph(key.glyph);
  return key.byte;
}

void ScriptedPlatform::WaitForInput(int milliseconds) {
  ++inputWaits_;
  if (KeyIsNext()) return;
  const long remaining = std::get<Idle>(steps_.front()).until - elapsed_;
  // Stops at the idle's end: a 50 ms wait with 20 left advances 20.
  Advance(std::min<long>(milliseconds, remaining));
}

void ScriptedPlatform::Delay(int milliseconds) {
  if (delayObserver_) delayObserver_(milliseconds);
  Advance(milliseconds);
}

CalendarDate ScriptedPlatform::Today() {
  return AddDays(startDate_, (startMilliseconds_ + elapsed_) / kMillisecondsPerDay);
}

TimeOfDay ScriptedPlatform::Now() {
  const long ms = (startMilliseconds_ + elapsed_) % kMillisecondsPerDay;
  return {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
          static_cast<int>(ms / 1000 % 60), static_cast<int>(ms / 10 % 100)};
}

int ScriptedPlatform::PrinterReady(std::string_view title) {
  printerCheckTitles_.emplace_back(title);
  return PrinterWrite("\a");
}

int ScriptedPlatform::PrinterWrite(std::string_view bytes) {
  if (printerFailuresLeft_ > 0) {
    --printerFailuresLeft_;
    return EIO;
  }
  if (!printerReady_) return EIO;
  // All or nothing: bytes that do not fit whole are not stored in part.
  if (printerBytes_.size() + bytes.size() > printerCapacity_) return ENOSPC;
  printerBytes_.append(bytes);
  return 0;
}

int ScriptedPlatform::EndPrintout() {
  // The end offset is recorded even when an error is returned.
  printoutEnds_.push_back(printerBytes_.size());
  return printoutEndError_;
}

}  // namespace horalis
