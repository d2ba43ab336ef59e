// A full copy of the text screen, taken on the heap when a screen opens and written back
// when it closes, so that values typed into the mask below survive.
#pragma once

#include <memory>

#include "platform/text_screen.h"

namespace horalis {

class SavedScreen {
 public:
  explicit SavedScreen(const TextScreen& screen)
      : bytes_(std::make_unique<ScreenBytes>(screen.bytes)) {}
  void RestoreTo(TextScreen& screen) const { screen.bytes = *bytes_; }

 private:
  std::unique_ptr<ScreenBytes> bytes_;
};

}  // namespace horalis
