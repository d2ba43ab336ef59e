// The J/N question of the main mask, the parameter screen and the deletion: the question
// blinking at its place, and keys read until J or N (small letters count).
#pragma once

#include <cstdint>
#include <string_view>

#include "screen/screen_state.h"

namespace horalis {

enum class Answer : std::uint8_t { kYes = 'J', kNo = 'N' };

// Writes the question at (column, row), paints 25 cells from there as an alert, and gives
// back the answer. The cursor stands behind the question.
Answer AskYesNo(ScreenState& state, int column, int row, std::string_view question);

// The answer's letter, as a question shows it behind itself.
inline std::uint8_t Letter(Answer answer) {
  return static_cast<std::uint8_t>(answer);
}

}  // namespace horalis
