#include "screen/console.h"

namespace horalis {

Console::Console(Platform& platform) : platform_(platform) {
  PlaceCursor();
}

void Console::PlaceCursor() {
  platform_.SetCursorPosition(column_, row_);
}

void Console::Window(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kScreenColumns || bottom > kScreenRows || left > right ||
      top > bottom) {
    return;
  }
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  column_ = left;
  row_ = top;
  PlaceCursor();
}

void Console::ClearWindow() {
  TextScreen& screen = platform_.Screen();
  for (int row = top_; row <= bottom_; ++row) {
    for (int column = left_; column <= right_; ++column) {
      screen.Character(column, row) = ' ';
      screen.Attribute(column, row) = attribute_;
    }
  }
  column_ = left_;
  row_ = top_;
  PlaceCursor();
}

void Console::ClearToEndOfLine() {
  TextScreen& screen = platform_.Screen();
  for (int column = column_; column <= right_; ++column) {
    screen.Character(column, row_) = ' ';
    screen.Attribute(column, row_) = attribute_;
  }
}

void Console::GoTo(int x, int y) {
  if (x < 1 || y < 1 || x > right_ - left_ + 1 || y > bottom_ - top_ + 1) return;
  column_ = left_ + x - 1;
  row_ = top_ + y - 1;
  PlaceCursor();
}

void Console::LineFeed() {
  if (row_ < bottom_) {
    ++row_;
    return;
  }
  TextScreen& screen = platform_.Screen();
  for (int row = top_; row < bottom_; ++row) {
    for (int column = left_; column <= right_; ++column) {
      screen.Character(column, row) = screen.Character(column, row + 1);
      screen.Attribute(column, row) = screen.Attribute(column, row + 1);
    }
  }
  for (int column = left_; column <= right_; ++column) {
    screen.Character(column, bottom_) = ' ';
    screen.Attribute(column, bottom_) = attribute_;
  }
}

void Console::Write(std::uint8_t character) {
  switch (character) {
    case 7:
      platform_.Bell();
      break;
    case 8:
      if (column_ > left_) --column_;
      break;
    case 10:
      LineFeed();
      break;
    case 13:
      column_ = left_;
      break;
    default:
      PutGlyph(character);
  }
  PlaceCursor();
}

void Console::PutGlyph(std::uint8_t character) {
  TextScreen& screen = platform_.Screen();
  screen.Character(column_, row_) = character;
  screen.Attribute(column_, row_) = attribute_;
  if (++column_ > right_) {
    column_ = left_;
    LineFeed();
  }
}

void Console::WriteGlyph(std::uint8_t character) {
  PutGlyph(character);
  PlaceCursor();
}

void Console::Write(std::string_view text) {
  for (const char c : text)
    PutGlyph(static_cast<std::uint8_t>(c));
  PlaceCursor();
}

void Console::WriteLineEnd() {
  Write(13);
  Write(10);
}

void Console::SetTextColour(int colour) {
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x70) | (colour & 0x8F));
}

void Console::SetTextBackground(int colour) {
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x8F) | ((colour & 0x07) << 4));
}

}  // namespace horalis
