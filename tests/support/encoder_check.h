// Draws screens with the frame encoder for one terminal profile, feeds every byte to a
// model of that terminal, and compares what the model then shows, cell by cell, with what
// the program meant to show: the glyph as the profile shows it, the colours and renditions
// as the colour mapping intends them for the profile, and the cursor (position and
// visibility).
//
// The cursor's visibility is switched the way the terminal backend switches it: hidden
// before a frame is drawn, shown after it, with the entry's civis and cnorm.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/terminal/frame_encoder.h"
#include "platform/text_screen.h"
#include "support/terminal_model.h"
#include "support/terminal_profiles.h"

namespace horalis::testing {

// A screen as the program hands it to the display: the cells and the cursor (1-based).
struct ShownScreen {
  ScreenBytes bytes{};
  int cursorColumn = 1;
  int cursorRow = 1;
  bool cursorVisible = true;
};

class EncoderRun {
 public:
  explicit EncoderRun(const TerminalProfile& profile);

  // Brings the terminal to `screen`: in full the first time, then from the screen before.
  void Present(const ShownScreen& screen);

  // Where the terminal does not show `screen` as meant: one line for each cell that
  // differs (up to a few) and for a wrong cursor; empty when it shows it as meant.
  std::vector<std::string> Differences(const ShownScreen& screen) const;

  // The bytes the last Present wrote.
  const std::string& LastBytes() const { return lastBytes_; }
  const TerminalModel& Model() const { return model_; }

 private:
  const TerminalProfile& profile_;
  FrameEncoder encoder_;
  TerminalModel model_;
  std::optional<ScreenBytes> shown_;
  std::optional<bool> cursorVisible_;  // as last switched
  std::string lastBytes_;
};

// The cell a terminal of the profile is meant to show for a character and attribute byte.
Cell MeantCell(const TerminalProfile& profile, std::uint8_t character, std::uint8_t attribute);

// Whether a shown cell looks as the meant one: the same glyph in the same renditions; a
// blank only needs the same background, which is all of it that shows.
bool LooksAlike(const Cell& shown, const Cell& meant);

// Draws the screens in turn, the first as a full frame and each other as an update of the
// one before; the differences after each, named by the frame ("frame 1: ...").
std::vector<std::string> DifferencesOfFrames(const TerminalProfile& profile,
                                             const std::vector<ShownScreen>& screens);

}  // namespace horalis::testing
