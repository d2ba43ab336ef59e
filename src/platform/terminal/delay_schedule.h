// The pace of the long effects (the dissolve, the screen saver): a Delay that follows
// another one closely continues its schedule, aiming at the previous deadline plus the
// time asked for, so that the time spent drawing between two delays is absorbed instead
// of added; an effect then takes as long as it should on a fast terminal and a slow one.
// A Delay after a pause starts a fresh schedule from now.
#pragma once

#include <chrono>
#include <optional>

namespace horalis {

class DelaySchedule {
 public:
  using Clock = std::chrono::steady_clock;

  // A Delay that starts later than this after the previous deadline starts afresh. Within
  // it, a program that fell behind catches up (the delay returns at once); beyond it, the
  // effect slows down rather than racing through the steps it missed.
  static constexpr Clock::duration kPause = std::chrono::milliseconds(100);

  // The deadline of a delay of `length` asked for at `now`.
  Clock::time_point Next(Clock::time_point now, Clock::duration length) {
    Clock::time_point deadline = now + length;
    if (last_ && now - *last_ <= kPause) deadline = *last_ + length;
    last_ = deadline;
    return deadline;
  }

 private:
  std::optional<Clock::time_point> last_;
};

}  // namespace horalis
