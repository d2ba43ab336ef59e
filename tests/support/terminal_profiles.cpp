#include "support/terminal_profiles.h"

#include <curses.h>
#include <fcntl.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "common/cp437.h"

namespace horalis::testing {

namespace {

// A string capability of the entry set up last; empty when the entry lacks it.
std::string StringOf(const char* capability) {
  const char* value = tigetstr(capability);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

TerminalStrings StringsOfEntry() {
  // Each field of the encoder's strings and the capability that fills it.
  static const std::pair<std::string TerminalStrings::*, const char*> kCapabilities[] = {
      {&TerminalStrings::cursorAddress, "cup"},
      {&TerminalStrings::columnAddress, "hpa"},
      {&TerminalStrings::rowAddress, "vpa"},
      {&TerminalStrings::parmRight, "cuf"},
      {&TerminalStrings::parmLeft, "cub"},
      {&TerminalStrings::cursorRight, "cuf1"},
      {&TerminalStrings::cursorLeft, "cub1"},
      {&TerminalStrings::carriageReturn, "cr"},
      {&TerminalStrings::eraseChars, "ech"},
      {&TerminalStrings::repeatChar, "rep"},
      {&TerminalStrings::exitAttributes, "sgr0"},
      {&TerminalStrings::originalPair, "op"},
      {&TerminalStrings::foreground, "setaf"},
      {&TerminalStrings::background, "setab"},
      {&TerminalStrings::bold, "bold"},
      {&TerminalStrings::blink, "blink"},
      {&TerminalStrings::reverse, "rev"},
      {&TerminalStrings::clearScreen, "clear"},
      {&TerminalStrings::exitAutoMargins, "rmam"},
      {&TerminalStrings::enterAutoMargins, "smam"},
  };
  TerminalStrings strings;
  for (const auto& [field, capability] : kCapabilities)
    strings.*field = StringOf(capability);
  strings.autoMargins = tigetflag("am") > 0;
  strings.eatNewlineGlitch = tigetflag("xenl") > 0;
  strings.backColourErase = tigetflag("bce") > 0;
  return strings;
}

// The colours the program uses on the entry: sixteen or eight through setaf and setab, or
// none.
ColourCapability ColoursOfEntry(int count, const TerminalStrings& strings) {
  if (strings.foreground.empty() || strings.background.empty() || count < 8)
    return ColourCapability::kMonochrome;
  return count >= 16 ? ColourCapability::kSixteenColours : ColourCapability::kEightColours;
}

// What a byte's glyph is written as and shown as in a character set.
void FillGlyphs(TerminalProfile& profile) {
  for (int byte = 0; byte < 256; ++byte) {
    const auto index = static_cast<std::size_t>(byte);
    const char32_t glyph = Cp437Glyph(static_cast<std::uint8_t>(byte));
    char32_t shown = glyph;
    if (profile.glyphSet == GlyphSet::kLatin1 && glyph > 0xFF) shown = U'?';
    if (profile.glyphSet == GlyphSet::kAscii && glyph > 0x7F) shown = U'?';
    profile.shownGlyphs[index] = shown;
    profile.glyphs[index] = profile.glyphSet == GlyphSet::kUtf8
                                ? Cp437ToUtf8(std::string(1, static_cast<char>(byte)))
                                : std::string(1, static_cast<char>(shown));
  }
}

}  // namespace

std::optional<TerminalProfile> ProfileOfTerminfo(const std::string& name, GlyphSet glyphSet) {
  TERMINAL* const previous = cur_term;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  int error = 0;
  const int result = setupterm(name.c_str(), nowhere, &error);
  if (nowhere >= 0) close(nowhere);
  if (result != OK) {
    set_curterm(previous);
    return std::nullopt;
  }
  TerminalProfile profile;
  profile.name = name;
  profile.glyphSet = glyphSet;
  profile.strings = StringsOfEntry();
  const int colourCount = std::max(0, tigetnum("colors"));
  profile.colours = ColoursOfEntry(colourCount, profile.strings);
  profile.hideCursor = StringOf("civis");
  profile.showCursor = StringOf("cnorm");
  profile.traits.backColourErase = profile.strings.backColourErase;
  profile.traits.eatNewlineGlitch = profile.strings.eatNewlineGlitch;
  profile.traits.colours = std::min(colourCount, 256);
  profile.traits.utf8 = glyphSet == GlyphSet::kUtf8;
  FillGlyphs(profile);
  del_curterm(cur_term);
  set_curterm(previous);
  return profile;
}

const std::vector<ProfileName>& ProfileNames() {
  static const std::vector<ProfileName> kNames = {
      {"xterm-256color", GlyphSet::kUtf8}, {"screen", GlyphSet::kUtf8},
      {"tmux-256color", GlyphSet::kUtf8},  {"linux", GlyphSet::kUtf8},
      {"vt100", GlyphSet::kAscii},         {"vt220", GlyphSet::kLatin1},
      {"xterm-mono", GlyphSet::kUtf8},     {"xterm-256color", GlyphSet::kUtf8, true},
  };
  return kNames;
}

const std::vector<TerminalProfile>& EncoderProfiles() {
  static const std::vector<TerminalProfile> kProfiles = [] {
    std::vector<TerminalProfile> profiles;
    for (const ProfileName& entry : ProfileNames()) {
      auto profile = ProfileOfTerminfo(entry.name, entry.glyphSet);
      if (!profile) continue;
      if (entry.withoutNewlineGlitch) {
        profile->name += " without xenl";
        profile->strings.eatNewlineGlitch = profile->traits.eatNewlineGlitch = false;
      }
      profiles.push_back(std::move(*profile));
    }
    return profiles;
  }();
  return kProfiles;
}

}  // namespace horalis::testing
