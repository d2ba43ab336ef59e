// The program-wide values that every screen shares: the platform and its console, the
// random generator, the video segment, the idle counters of the screen saver, and the
// keys, field position, state and texts that the masks hand to one another.
//
// This is the screen part of the program state (program/program.h); a routine that needs
// only the screen takes this part.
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

// LastKey after a key fully handled in a field: nothing is left for the dispatch. No key
// gives this code as a character that a mask looks at, and no handler compares a scan code
// with it.
inline constexpr std::uint8_t kKeyHandled = 0xFF;

// The state of one pass of a mask's editor (the values are those the program was written
// with).
enum class EditState {
  kNormal = 99,      // the field is highlighted again and its window reopened
  kCursorMoved = 1,  // the last key only moved the cursor inside the field
};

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

  int idleSeconds = 0;
  int lastSecond = 0;

  // The last key a mask read, as the keyboard gives it: a character (code page 437), or 0
  // for an extended key, and then that key's scan code (common/keys.h, namespace scan)
  // once it has been read too; kKeyHandled when a field has used it up.
  std::uint8_t lastKey = 0;
  std::uint8_t answerKey = 0;  // the answer of the last J/N question, upper-cased
  int fieldNumber = 1;
  int fieldColumn = 0;
  int fieldRow = 0;
  EditState editState = EditState::kNormal;
  std::string messageLine;
  std::array<std::string, 18> helpLines{};  // entries 1-17 are used

  int todayYear = 0;
  std::string todayMonthText;
  std::string todayDayText;
};

}  // namespace horalis
