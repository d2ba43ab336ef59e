// The program-wide values that every screen shares: the platform and its console, the
// random generator, the video segment, the idle counters of the screen saver, and the
// keys, field position, state and texts that the masks hand to one another.
//
// The program's state is one object built in layers: each layer adds its own values to
// the one below (settings add the parameters, records the day buffer), and the program
// object at the top holds them all. A routine takes the layer it needs, so every test
// builds its own state and nothing is global.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/random.h"
#include "platform/platform.h"
#include "screen/console.h"

namespace horalis {

inline constexpr std::uint16_t kSegmentMonochrome = 0xB000;
inline constexpr std::uint16_t kSegmentColour = 0xB800;

inline constexpr std::uint8_t kKeyHandled = 0xFF;  // LastKey after a key fully handled in a field
inline constexpr int kEditNormal = 99;             // EditState values
inline constexpr int kEditCursorMoved = 1;
inline constexpr int kEditSaveRejected = 2;
inline constexpr int kEndProgram = 999;  // MaskResult values
inline constexpr int kRestartMask = 2;

struct ScreenState {
  explicit ScreenState(Platform& platformToUse) : platform(platformToUse), console(platformToUse) {}
  ScreenState(const ScreenState&) = delete;
  ScreenState& operator=(const ScreenState&) = delete;

  Platform& platform;
  Console console;
  Random random;
  std::uint16_t videoSegment = kSegmentColour;

  int idleSeconds = 0;
  int lastSecond = 0;

  std::uint8_t lastKey = 0;
  std::uint8_t answerKey = 0;
  int fieldNumber = 1;
  int fieldColumn = 0;
  int fieldRow = 0;
  int editState = kEditNormal;
  int maskResult = 0;
  std::string messageLine;
  std::array<std::string, 18> helpLines{};  // entries 1-17 are used

  int todayYear = 0;
  std::string todayMonthText;
  std::string todayDayText;
};

}  // namespace horalis
