// A readable picture of the text screen for assertions and failure messages: the 25 text
// rows in UTF-8, the 25 rows of attribute bytes in hex, and the cursor.
#pragma once

#include <string>

#include "platform/platform.h"

namespace horalis::testing {

// Cells firstColumn to lastColumn of a row as UTF-8 (the glyph of every byte).
std::string ScreenText(const TextScreen& screen, int row, int firstColumn, int lastColumn);

// The attribute bytes of a row, two hex digits a cell.
std::string AttributeRow(const TextScreen& screen, int row);

std::string DumpScreen(const Platform& platform);

}  // namespace horalis::testing
