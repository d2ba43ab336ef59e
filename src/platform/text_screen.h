// The text screen: 80 x 25 cells of two bytes each, character (code page 437) then
// attribute, row by row, 4000 bytes in all. It plays the part of text video memory: the
// console writes into it, the screen primitives read and paint it directly, and the
// platform shows it whenever the program waits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace horalis {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
inline constexpr std::size_t kScreenBytes = std::size_t{2} * kScreenColumns * kScreenRows;

using ScreenBytes = std::array<std::uint8_t, kScreenBytes>;

struct TextScreen {
  ScreenBytes bytes{};

  // Byte offset of the character of cell (column, row), both counted from 1.
  static constexpr std::size_t Offset(int column, int row) {
    return (static_cast<std::size_t>(row - 1) * kScreenColumns +
            static_cast<std::size_t>(column - 1)) *
           2;
  }
  std::uint8_t& Character(int column, int row) { return bytes[Offset(column, row)]; }
  std::uint8_t& Attribute(int column, int row) { return bytes[Offset(column, row) + 1]; }
  std::uint8_t Character(int column, int row) const { return bytes[Offset(column, row)]; }
  std::uint8_t Attribute(int column, int row) const { return bytes[Offset(column, row) + 1]; }
};

}  // namespace horalis
