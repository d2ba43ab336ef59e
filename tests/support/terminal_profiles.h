// The terminals the frame encoder has to draw right, each as the program sees it: the
// terminfo strings and colours of its entry (read from the system's terminfo database with
// the terminal backend's own reading of its description), the glyph bytes the encoder
// is given for the character set of the locale, and how a model of that terminal behaves.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/terminal/colour_mapping.h"
#include "platform/terminal/frame_encoder.h"
#include "support/terminal_model.h"

namespace horalis::testing {

// The character set the program writes in: that of its locale.
enum class GlyphSet {
  kUtf8,    // every code page 437 glyph as itself
  kLatin1,  // the glyphs ISO 8859-1 has; "?" for the others
  kAscii,   // the glyphs ASCII has; "?" for the others (the C locale without UTF-8)
};

struct TerminalProfile {
  std::string name;  // the terminfo entry (TERM), and how the profile differs from it
  GlyphSet glyphSet = GlyphSet::kUtf8;
  TerminalStrings strings;
  ColourCapability colours = ColourCapability::kMonochrome;
  std::string hideCursor;                 // civis; empty when the cursor cannot be hidden
  std::string showCursor;                 // cnorm
  std::array<std::string, 256> glyphs;    // the bytes the encoder writes for each byte
  std::array<char32_t, 256> shownGlyphs;  // what the terminal then shows in the cell
  TerminalTraits traits;                  // how the terminal behaves
};

// The profile of a terminfo entry; nothing when the system has no such entry.
std::optional<TerminalProfile> ProfileOfTerminfo(const std::string& name, GlyphSet glyphSet);

// The names and character sets of the terminals that matter: xterm-256color, screen,
// tmux-256color, linux, vt100 (ASCII), vt220 (ISO 8859-1) and xterm-mono; and
// xterm-256color once more as a terminal that wraps at once after the last column, as
// terminals without xenl do (ansi, cons25, sun): none of the others does, and the encoder
// has to keep such a terminal from scrolling.
struct ProfileName {
  const char* name;
  GlyphSet glyphSet;
  bool withoutNewlineGlitch = false;
};
const std::vector<ProfileName>& ProfileNames();

// The profiles of ProfileNames that the system has, read once.
const std::vector<TerminalProfile>& EncoderProfiles();

}  // namespace horalis::testing
