// The J/N question of the main mask, the parameter screen and the deletion: the question
// blinking at its place, and keys read until J or N (small letters count).
#pragma once

#include <cstdint>
#include <string_view>

#include "screen/screen_state.h"

namespace horalis {

// Writes the question at (column, row), paints 25 cells from there as an alert, and gives
// back the answer, 'J' or 'N', which is also left in AnswerKey. The cursor stands behind
// the question.
std::uint8_t AskYesNo(ScreenState& state, int column, int row, std::string_view question);

}  // namespace horalis
