#include "screen/idle_screen_saver.h"

#include <algorithm>
#include <array>

#include "screen/saved_screen.h"
#include "screen/screen_text.h"
#include "screen/typed_keys.h"

namespace horalis {

namespace {
constexpr int kStepMilliseconds = 25;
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
  if (second == state.lastSecond) return std::nullopt;
  ++state.idleSeconds;
  state.lastSecond = second;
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

}  // namespace horalis
