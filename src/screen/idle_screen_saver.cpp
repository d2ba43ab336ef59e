#include "screen/idle_screen_saver.h"

#include <algorithm>
#include <array>

#include "screen/saved_screen.h"
#include "screen/screen_text.h"
#include "screen/typed_keys.h"

namespace horalis {

namespace {

constexpr int kStepMilliseconds = 25;
constexpr long kSecondsPerDay = 24L * 60 * 60;

long SecondOfDay(const TimeOfDay& time) {
  return (time.hours * 60L + time.minutes) * 60 + time.seconds;
}

// The changes of the seconds value from `now` on until the count reaches the threshold.
// The next change is to the value after now's; a change back to the value the count saw
// last is no change (after the saver that is the second it began in).
int ChangesUntilDue(const ScreenState& state, const TimeOfDay& now) {
  const int left = std::max(1, kIdleThreshold - state.idleSeconds);
  return (now.seconds + 1) % 60 == state.lastSecond ? left + 1 : left;
}

}  // namespace

void CopyScreenPiece(TextScreen& screen, std::size_t from, std::size_t to, std::size_t count) {
  if (from >= kScreenBytes || to >= kScreenBytes) return;
  count = std::min({count, kScreenBytes - from, kScreenBytes - to});
  std::array<std::uint8_t, 32> piece{};
  count = std::min(count, piece.size());
  std::copy_n(screen.bytes.begin() + static_cast<std::ptrdiff_t>(from), count, piece.begin());
  std::copy_n(piece.begin(), count, screen.bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

std::optional<KeyPress> IdleScreenSaver(ScreenState& state) {
  const int second = state.platform.Now().seconds;
  if (second != state.lastSecond) {
    ++state.idleSeconds;
    state.lastSecond = second;
  }
  if (state.idleSeconds < kIdleThreshold) return std::nullopt;

  SetCursorVisible(state, false);
  TextScreen& screen = state.platform.Screen();
  const SavedScreen saved(screen);
  while (!state.platform.KeyPressed()) {
    const int from = state.random.Below(250);
    const int to = state.random.Below(250);
    const int count = state.random.Below(20);
    CopyScreenPiece(screen, 16 * static_cast<std::size_t>(from), 16 * static_cast<std::size_t>(to),
                    static_cast<std::size_t>(count));
    state.platform.Delay(kStepMilliseconds);
  }
  const KeyPress key = ReadKeyPress(state.platform);
  saved.RestoreTo(screen);
  SetCursorVisible(state, true);
  state.idleSeconds = 0;
  return key;
}

void WaitForKeyOrSaver(ScreenState& state) {
  Platform& platform = state.platform;
  const TimeOfDay before = platform.Now();
  const int changes = ChangesUntilDue(state, before);
  // Each change comes with a full second; the last one is due this long after `before`, to
  // the hundredth that the clock gives.
  platform.WaitForInput(changes * 1000 - before.hundredths * 10);
  const TimeOfDay after = platform.Now();
  long passed = SecondOfDay(after) - SecondOfDay(before);
  if (passed < 0) passed += kSecondsPerDay;  // over midnight
  if (passed == 0) return;
  // A wait that ran a little long, or a clock set during it, counts as the full wait.
  int counted = static_cast<int>(std::min<long>(passed, changes));
  if ((before.seconds + 1) % 60 == state.lastSecond) --counted;
  state.idleSeconds += counted;
  state.lastSecond = after.seconds;
}

}  // namespace horalis
