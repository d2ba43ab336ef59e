/*
 * Renders a text screen as a string by reading it cell by cell. A row's character bytes are
 * gathered and converted to UTF-8 together, while attributes become hex digits. DumpScreen puts
 * both under row numbers and adds the cursor, so two screens can be compared as plain strings.
 */
#include "support/screen_dump.h"

#include <cstdio>

#include "common/cp437.h"

namespace horalis::testing {

std::string ScreenText(const TextScreen& screen, int row, int firstColumn, int lastColumn) {
  std::string bytes;
  for (int column = firstColumn; column <= lastColumn; ++column) {
    bytes += static_cast<char>(screen.Character(column, row));
  }
  return Cp437ToUtf8(bytes);
}

std::string AttributeRow(const TextScreen& screen, int row) {
  std::string hex;
  for (int column = 1; column <= kScreenColumns; ++column) {
    // Room for two hex digits and the terminating null. The zero padding keeps each cell two
    // digits wide: attribute 7 gives "07", and column c starts at offset 2 * (c - 1).
    char cell[3];
    std::snprintf(cell, sizeof cell, "%02X", screen.Attribute(column, row));
    hex += cell;
  }
  return hex;
}

std::string DumpScreen(const Platform& platform) {
  const TextScreen& screen = platform.Screen();
  std::string dump;
  for (int row = 1; row <= kScreenRows; ++row) {
    char number[8];
    // The width of 2 keeps the rows aligned, as " 9|" and "10|".
    std::snprintf(number, sizeof number, "%2d|", row);
    dump += number + ScreenText(screen, row, 1, kScreenColumns) + "|\n";
  }
  for (int row = 1; row <= kScreenRows; ++row) {
    char number[8];
    std::snprintf(number, sizeof number, "%2d ", row);
    dump += number + AttributeRow(screen, row) + "\n";
  }
  dump += "cursor " + std::to_string(platform.CursorColumn()) + "," +
          std::to_string(platform.CursorRow()) +
          (platform.GetCursorShape().Visible() ? " shown\n" : " hidden\n");
  return dump;
}

}  // namespace horalis::testing
