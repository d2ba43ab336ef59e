/*
 * Turns a byte string into a repeatable series of screens, with each choice read from the next
 * bytes. The first screen is filled and then changed; a later one starts as a copy of the screen
 * before it, is sometimes refilled, and then gets its own changes and cursor. One reader is passed
 * through all the steps and only moves forward, so the order of the reads decides what a given
 * recipe means. Adding or moving a read gives old recipes other screens.
 */
#include "support/screen_recipe.h"

#include <algorithm>

namespace horalis::testing {

namespace {

constexpr int kCells = kScreenColumns * kScreenRows;

class RecipeReader {
 public:
  explicit RecipeReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool Left() const { return next_ < bytes_.size(); }
  // Reading past the end gives 0 and leaves the position alone, so a change that has begun can be
  // finished without checks.
  std::uint8_t Take() { return next_ < bytes_.size() ? bytes_[next_++] : 0; }

  // A cell index; the last column and the last row come up more often.
  int Cell() {
    const std::uint8_t columnByte = Take();
    const std::uint8_t rowByte = Take();
    // A quarter of the byte values, 192 to 255, go to columns 77 to 79 counted from 0: byte 200
    // leaves 2 when divided by 3 and gives 77. The row below works alike, with 192 giving row 24
    // and 193 giving row 23.
    const int column = columnByte < 192 ? columnByte % kScreenColumns : 79 - columnByte % 3;
    const int row = rowByte < 192 ? rowByte % kScreenRows : 24 - rowByte % 2;
    return row * kScreenColumns + column;
  }
  // The result is 1 to most, so a run has at least one cell.
  int Length(int most) { return 1 + Take() % most; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
};

void Put(ShownScreen& screen, int cell, std::uint8_t character, std::uint8_t attribute) {
  // Each cell takes two bytes, character first: cell 81 is at bytes 162 and 163.
  screen.bytes[static_cast<std::size_t>(cell) * 2] = character;
  screen.bytes[static_cast<std::size_t>(cell) * 2 + 1] = attribute;
}

void Fill(ShownScreen& screen, std::uint8_t character, std::uint8_t attribute) {
  for (int cell = 0; cell < kCells; ++cell)
    Put(screen, cell, character, attribute);
}

// One change of the kinds the program's screens make.
void Change(RecipeReader& recipe, ShownScreen& screen) {
  enum Kind { kRun, kText, kRow, kCellAlone, kBlanks, kColours, kKinds };
  // kKinds only counts the kinds before it, so a new kind must be placed ahead of it. Byte 7 gives
  // 1, which is kText.
  const int kind = recipe.Take() % kKinds;
  const int from = recipe.Cell();
  switch (kind) {
    case kRun: {
      // A run may go on into the following rows, but is cut off after the last cell of the screen.
      const int end = std::min(kCells, from + recipe.Length(2 * kScreenColumns));
      // The two reads are separate statements because C++ leaves the order of evaluating function
      // arguments open; inside one call, the same bytes could give different screens on different
      // compilers.
      const std::uint8_t character = recipe.Take();
      const std::uint8_t attribute = recipe.Take();
      for (int cell = from; cell < end; ++cell)
        Put(screen, cell, character, attribute);
      break;
    }
    case kText: {
      const int end = std::min(kCells, from + recipe.Length(kScreenColumns));
      const std::uint8_t attribute = recipe.Take();
      // Each cell takes a byte of its own here, so a text of 10 cells uses up 10 bytes of the
      // recipe.
      for (int cell = from; cell < end; ++cell)
        Put(screen, cell, recipe.Take(), attribute);
      break;
    }
    case kRow: {
      // Goes back to the start of the row: with 80 columns, cell 165 gives 160.
      const int first = from - from % kScreenColumns;
      const std::uint8_t character = recipe.Take();
      const std::uint8_t attribute = recipe.Take();
      for (int cell = first; cell < first + kScreenColumns; ++cell)
        Put(screen, cell, character, attribute);
      break;
    }
    case kCellAlone: {
      const std::uint8_t character = recipe.Take();
      Put(screen, from, character, recipe.Take());
      break;
    }
    case kBlanks: {
      const int end = std::min(kCells, from + recipe.Length(kScreenColumns));
      const std::uint8_t attribute = recipe.Take();
      for (int cell = from; cell < end; ++cell)
        Put(screen, cell, ' ', attribute);
      break;
    }
    default: {  // new colours under the same text, as a highlight moving over a menu
      const int end = std::min(kCells, from + recipe.Length(kScreenColumns));
      const std::uint8_t attribute = recipe.Take();
      for (int cell = from; cell < end; ++cell)
        screen.bytes[static_cast<std::size_t>(cell) * 2 + 1] = attribute;
      break;
    }
  }
}

void Changes(RecipeReader& recipe, ShownScreen& screen) {
  // Between 0 and 23 changes; with 0, just the cursor is set anew.
  const int count = recipe.Take() % 24;
  for (int i = 0; i < count; ++i)
    Change(recipe, screen);
  const int cursor = recipe.Cell();
  // Cells count from 0 but the cursor from 1: with 80 columns, cell 85 is column 6 of row 2.
  screen.cursorColumn = cursor % kScreenColumns + 1;
  screen.cursorRow = cursor / kScreenColumns + 1;
  screen.cursorVisible = recipe.Take() % 4 != 0;
}

}  // namespace

std::vector<ShownScreen> ScreensOfRecipe(std::span<const std::uint8_t> bytes, int updates) {
  RecipeReader recipe(bytes);
  std::vector<ShownScreen> screens(1);
  const std::uint8_t character = recipe.Take();
  Fill(screens[0], character, recipe.Take());
  Changes(recipe, screens[0]);
  // The size includes the first screen, so updates = 4 allows five in all. The bytes are checked
  // only between screens; one that runs out midway is completed with zeros.
  while (recipe.Left() && static_cast<int>(screens.size()) <= updates) {
    ShownScreen next = screens.back();
    // Now and then a screen of its own, as when a report replaces the mask.
    if (recipe.Take() % 8 == 0) {
      const std::uint8_t base = recipe.Take();
      Fill(next, base, recipe.Take());
    }
    Changes(recipe, next);
    screens.push_back(next);
  }
  return screens;
}

}  // namespace horalis::testing
