// Fuzz target: the frame encoder of the terminal backend against a model terminal.
//
// Input: a byte that picks the terminal (one of the terminfo entries that matter, see
// tests/support/terminal_profiles.h), then a recipe of screens (tests/support/
// screen_recipe.h): a first screen and up to four changes of it. The first is drawn as a
// full frame, each other as an update of the one before; after each, the model of the
// terminal must show every cell as meant (glyph, colours and renditions) and the cursor
// where it is meant and as visible as meant.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "support/encoder_check.h"
#include "support/screen_recipe.h"
#include "support/terminal_profiles.h"

namespace horalis::fuzzing {
namespace {

void CheckInput(std::span<const std::uint8_t> input) {
  const auto& profiles = testing::EncoderProfiles();
  Require(profiles.size() == testing::ProfileNames().size(),
          "terminfo entries missing: install ncurses-base and ncurses-term");
  if (input.empty()) return;
  const testing::TerminalProfile& profile = profiles[input[0] % profiles.size()];
  const std::vector<std::string> differences =
      testing::DifferencesOfFrames(profile, testing::ScreensOfRecipe(input.subspan(1)));
  if (differences.empty()) return;
  std::string report = profile.name + " does not show the screens as meant:\n";
  for (const std::string& line : differences)
    report += "  " + line + "\n";
  Fail(report);
}

}  // namespace
}  // namespace horalis::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  horalis::fuzzing::CheckInput(std::span<const std::uint8_t>(data, size));
  return 0;
}
