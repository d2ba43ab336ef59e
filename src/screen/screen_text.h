// Direct operations on the text screen: painting attributes, reading typed text back,
// the double frame, the cursor shape, the mask colours and the choice of video segment.
// They address cells absolutely and leave the console cursor and window alone (but for
// DrawBox, which writes through the console).
#pragma once

#include <cstdint>
#include <string>

#include "platform/text_screen.h"
#include "screen/screen_state.h"

namespace horalis {

// Sets the attribute of `count` cells from (column, row) on; a run longer than the rest of
// the row goes on at column 1 of the next row. The characters stay as they are.
void SetAttributeRun(TextScreen& screen, int column, int row, int count, std::uint8_t attribute);
void SetAttributeRun(ScreenState& state, int column, int row, int count, std::uint8_t attribute);

// The characters of cells firstColumn to lastColumn of a row, blanks and all.
std::string ReadScreenText(const TextScreen& screen, int row, int firstColumn, int lastColumn);
std::string ReadScreenText(const ScreenState& state, int row, int firstColumn, int lastColumn);

// A double-line frame written through the console in the current colours.
void DrawBox(Console& console, int left, int top, int right, int bottom);

// Hides the cursor, or shows it with the shape of the adapter in use.
void SetCursorVisible(ScreenState& state, bool visible);

// White on blue for everything the console writes from now on.
void SetMaskColours(ScreenState& state);

// Chooses the video segment from the detected adapter.
void SelectVideoSegment(ScreenState& state);
std::uint16_t VideoSegmentFor(VideoAdapter adapter);

}  // namespace horalis
