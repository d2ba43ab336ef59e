// What belongs to the screen itself and to nothing above it: the platform and its console,
// the random generator of the dissolve and the screen saver, the video segment that gives
// the cursor its shape, and the clock of the idle screen saver.
//
// Nothing a mask works with lives here: a mask keeps its field cursor and its texts in a
// state of its own, and a screen hands its result (an answer, a period, its last key) back
// to its caller. This is the screen part of the program state (program/program.h); a
// routine that needs only the screen takes this part.
#pragma once

#include <cstdint>

#include "common/random.h"
#include "platform/platform.h"
#include "screen/console.h"

namespace horalis {

inline constexpr std::uint16_t kSegmentMonochrome = 0xB000;
inline constexpr std::uint16_t kSegmentColour = 0xB800;

struct ScreenState {
  explicit ScreenState(Platform& platformToUse) : platform(platformToUse), console(platformToUse) {}
  ScreenState(const ScreenState&) = delete;
  ScreenState& operator=(const ScreenState&) = delete;

  Platform& platform;
  Console console;
  Random random;
  // The adapter found at start, by the segment of its text memory: B800h colour, B000h
  // monochrome. Its one use now is the cursor's shape, whose scan lines differ between the
  // two.
  std::uint16_t videoSegment = kSegmentColour;

  // The screen saver's clock: changes of the seconds value counted without a key.
  int idleSeconds = 0;
  int lastSecond = 0;
};

}  // namespace horalis
