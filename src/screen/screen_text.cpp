#include "screen/screen_text.h"

#include <algorithm>

#include "screen/attributes.h"

namespace horalis {

void SetAttributeRun(TextScreen& screen, int column, int row, int count, std::uint8_t attribute) {
  std::size_t offset = TextScreen::Offset(column, row) + 1;
  for (int i = 0; i < count && offset < kScreenBytes; ++i, offset += 2) {
    screen.bytes[offset] = attribute;
  }
}

void SetAttributeRun(ScreenState& state, int column, int row, int count, std::uint8_t attribute) {
  SetAttributeRun(state.platform.Screen(), column, row, count, attribute);
}

std::string ReadScreenText(const TextScreen& screen, int row, int firstColumn, int lastColumn) {
  std::string text;
  lastColumn = std::min(lastColumn, firstColumn + kScreenColumns - 1);
  for (int column = firstColumn; column <= lastColumn; ++column) {
    const std::size_t offset = TextScreen::Offset(column, row);
    if (offset >= kScreenBytes) break;
    text += static_cast<char>(screen.bytes[offset]);
  }
  return text;
}

std::string ReadScreenText(const ScreenState& state, int row, int firstColumn, int lastColumn) {
  return ReadScreenText(state.platform.Screen(), row, firstColumn, lastColumn);
}

void DrawBox(Console& console, int left, int top, int right, int bottom) {
  const auto horizontal = [&](std::uint8_t first, std::uint8_t last) {
    console.Write(first);
    for (int column = left + 1; column <= right - 1; ++column)
      console.Write(0xCD);
    console.Write(last);
  };
  console.GoTo(left, top);
  horizontal(0xC9, 0xBB);
  for (int row = top + 1; row <= bottom - 1; ++row) {
    console.GoTo(left, row);
    console.Write(0xBA);
    console.GoTo(right, row);
    console.Write(0xBA);
  }
  console.GoTo(left, bottom);
  horizontal(0xC8, 0xBC);
}

void SetCursorVisible(ScreenState& state, bool visible) {
  CursorShape shape{0x20, 7};
  if (visible)
    shape = state.videoSegment == kSegmentColour ? CursorShape{6, 7} : CursorShape{12, 13};
  state.platform.SetCursorShape(shape);
}

void SetMaskColours(ScreenState& state) {
  state.console.SetTextBackground(kColourBlue);
  state.console.SetTextColour(kColourWhite);
}

std::uint16_t VideoSegmentFor(VideoAdapter adapter) {
  switch (adapter) {
    case VideoAdapter::kHercules:
    case VideoAdapter::kNone:
    case VideoAdapter::kEgaMono:  // a monochrome adapter, whatever its family
      return kSegmentMonochrome;
    default:
      return kSegmentColour;
  }
}

void SelectVideoSegment(ScreenState& state) {
  state.videoSegment = VideoSegmentFor(state.platform.DetectVideoAdapter());
}

}  // namespace horalis
